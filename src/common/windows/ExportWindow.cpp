#include "common/windows/ExportWindow.h"

#include "common/core/ChunkedRows.h"
#include "common/core/ListLine.h"
#include "common/core/Record.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/FormBinder.h"
#include "common/seams/Clock.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/DesktopOpener.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "common/windows/ExportWindowModel.h"
#include "common/windows/ShownRecord.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {
// The most threads that make rows while a file is written: past them the disk is the limit.
constexpr int kMostThreads = 8;
const char *const kHints[][2] = {
    {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questo ambiente di lavoro."},
};
} // namespace

ExportWindow::ExportWindow(ExportSpec spec, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_spec(std::move(spec))
{
    setWindowTitle(m_spec.caption);
    // Opens as large as the screen allows; restored, it has the size of the design.
    resize(862, 560);
    setSizeGripEnabled(true);
    setWindowState(Qt::WindowMaximized);
    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addStretch();
    for (const auto &hint : kHints) {
        auto *b = new QPushButton(QString::fromUtf8(hint[0]).mid(3), this);
        b->setObjectName(QString::fromLatin1(hint[0]));
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(QString::fromUtf8(hint[1]));
        b->installEventFilter(this);
        top->addWidget(b);
    }
    v->addLayout(top);

    QStringList headers;
    for (const ExportColumn &c : m_spec.columns) {
        headers << c.gridHeader;
        QVector<int> fields;
        QVector<FieldAt> at;
        for (const QString &f : c.fields) {
            const int k = m_spec.layout->fieldIndex(f);
            fields << k;
            at.append({m_spec.layout->offset(k, 1), m_spec.layout->capacity(k)});
        }
        m_columnFields << fields;
        m_columnBytes << at;
    }
    m_model = new ExportWindowModel(
        *m_spec.layout, headers,
        [this](const ListRecord &rec, QStringList &out) { cells(rec, out); }, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    m_grid->setModel(m_model);
    m_grid->setAlternatingRowColors(true);
    // The grid's text is never smaller than 10 points; its columns and rows grow with the
    // font, so that a column holds as many characters as at the size it was designed for.
    const QFont designFont = m_grid->font();
    QFont gridFont = designFont;
    if (gridFont.pointSizeF() < kGridPoints)
        gridFont.setPointSizeF(kGridPoints);
    m_grid->setFont(gridFont);
    const QFontMetricsF designMetrics(designFont);
    const QFontMetricsF gridMetrics(gridFont);
    m_widthScale =
        std::max<qreal>(1.0, gridMetrics.averageCharWidth() / designMetrics.averageCharWidth());
    const auto scaled = [this](int width) { return gridColumnWidth(width); };
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(
        std::max(21, int(std::ceil(gridMetrics.height())) + 6));
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->setColumnWidth(0, scaled(60));
    for (int c = 0; c < m_spec.columns.size(); ++c)
        m_grid->setColumnWidth(c + 1, scaled(m_spec.columns.at(c).gridWidth > 0
                                                 ? m_spec.columns.at(c).gridWidth
                                                 : m_spec.columns.at(c).fileWidth));
    m_grid->installEventFilter(this);
    v->addWidget(m_grid, 1);

    m_info = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setStyleSheet(QStringLiteral("background: slateblue; color: white; padding: 3px;"));
    v->addWidget(m_info);

    connect(findChild<QPushButton *>(QStringLiteral("cmdEsporta")), &QPushButton::clicked, this,
            &ExportWindow::cmdEsportaClick);
    connect(findChild<QPushButton *>(QStringLiteral("cmdGuida")), &QPushButton::clicked, this,
            &ExportWindow::cmdGuidaClick);
    connect(findChild<QPushButton *>(QStringLiteral("cmdEsci")), &QPushButton::clicked, this,
            &QDialog::accept);
}

int ExportWindow::gridColumnWidth(int width) const { return int(std::ceil(width * m_widthScale)); }

QString ExportWindow::helpText(const QString &archive)
{
    return QStringLiteral("Il pulsante Esporta trascrive tutte le schede dell'archivio ") +
           archive +
           QStringLiteral(" in un foglio di lavoro di Microsoft Excel in formato .XLS.\r\n\r\n"
                          "Al termine dell'esportazione il file può essere aperto subito "
                          "rispondendo Sì alla domanda proposta, e poi salvato con il nome "
                          "desiderato.");
}

QString ExportWindow::archivePath() const
{
    return ProgramFolder::file(m_spec.layout->archiveName());
}

QString ExportWindow::outputPath() const { return ProgramFolder::file(m_spec.fileName); }

bool ExportWindow::selects(const ListRecord &) const { return true; }

QString ExportWindow::sortKey(const ListRecord &) const { return {}; }

void ExportWindow::cells(const ListRecord &rec, QStringList &out) const
{
    for (const QVector<int> &fields : m_columnFields) {
        QString cell;
        for (int k = 0; k < fields.size(); ++k) {
            if (k > 0)
                cell += u' ';
            cell += rec.text(fields.at(k));
        }
        out << cell;
    }
}

bool ExportWindow::writeRow(const ListRecord &rec, SpreadsheetExport::RowWriter &w) const
{
    // The record files hold Windows-1252, the file's own encoding: each field's trimmed bytes
    // are the bytes of its text, with no decoding and encoding back.
    const char *data = rec.data();
    w.beginRow();
    for (const QVector<FieldAt> &fields : m_columnBytes) {
        if (fields.size() == 1) {
            w.cellBytes(shortStringBytes(data + fields.front().offset, fields.front().capacity));
            continue;
        }
        QVarLengthArray<QByteArrayView, 4> pieces;
        for (const FieldAt &f : fields)
            pieces.append(shortStringBytes(data + f.offset, f.capacity));
        w.joinedCellBytes(pieces.constData(), int(pieces.size()));
    }
    return w.endRow();
}

bool ExportWindow::writeRecords(SpreadsheetExport::Writer &w) const
{
    // Rows in file order are written as the archive is read a block of records at a time: a
    // copy costs far less than a first look at each page of the mapping, and the bytes of a
    // block are still at hand when its rows are written. A grid of more than two runs of rows
    // has its runs made on several threads, each reading its own records. Rows in another
    // order (a sorted grid), and any row a failed read left out, come from the mapping.
    const int rows = m_model->rowCount();
    bool inFileOrder = true;
    for (int r = 1; r < rows && inFileOrder; ++r)
        inFileOrder = m_model->recordOfRow(r - 1).number() < m_model->recordOfRow(r).number();
    if (inFileOrder && rows > 0) {
        const QVector<int> chunks = rowChunks();
        if (chunks.size() - 1 > 2)
            return writeChunks(w, chunks);
    }
    int r = 0;
    bool ok = true;
    if (inFileOrder && rows > 0)
        forEachRecord(archivePath(), *m_spec.layout, [&](const ListRecord &rec) {
            if (ok && r < rows && m_model->recordOfRow(r).number() == rec.number()) {
                ok = writeRow(rec, w);
                ++r;
            }
        });
    for (; ok && r < rows; ++r)
        ok = writeRow(m_model->recordOfRow(r), w);
    return ok;
}

// A run ends at kChunkRows rows, or before a record kChunkRows records past its first one:
// each run reads no more than kChunkRows records, however few of them have a row.
QVector<int> ExportWindow::rowChunks() const
{
    QVector<int> starts;
    const int rows = m_model->rowCount();
    int start = 0;
    int startNumber = 0;
    for (int r = 0; r < rows; ++r) {
        const int number = m_model->recordOfRow(r).number();
        if (r == 0 || r - start >= kChunkRows || number - startNumber >= kChunkRows) {
            starts.append(r);
            start = r;
            startNumber = number;
        }
    }
    starts.append(rows);
    return starts;
}

bool ExportWindow::writeChunks(SpreadsheetExport::Writer &w, const QVector<int> &chunks) const
{
    // Each run reads its own records from the archive (one open file, read by position from
    // every thread at once); a run the archive cannot give comes from the mapping, as rows do
    // after a failed read.
    const RecordLayout &layout = *m_spec.layout;
    RecordFile file(archivePath(), layout);
    const bool open = file.open();
    const qsizetype size = layout.size();
    const int count = int(chunks.size()) - 1;
    const int threads = std::min({QThread::idealThreadCount(), kMostThreads, count});
    return SpreadsheetExport::writeChunks(
        w, fileHeaders(), count, threads,
        [&](int c, SpreadsheetExport::RowWriter &out, QByteArray &scratch) {
            const int begin = chunks.at(c);
            const int end = chunks.at(c + 1);
            const int first = m_model->recordOfRow(begin).number();
            const int span = m_model->recordOfRow(end - 1).number() - first + 1;
            scratch.resize(span * size);
            const bool read = open && file.readRange(first, span, scratch.data());
            for (int r = begin; r < end; ++r) {
                const ListRecord mapped = m_model->recordOfRow(r);
                const int number = mapped.number();
                if (!writeRow(read ? ListRecord(layout,
                                                scratch.constData() + (number - first) * size,
                                                number)
                                   : mapped,
                              out))
                    return false;
            }
            return true;
        });
}

bool ExportWindow::writeCells(const ListRecord &rec, SpreadsheetExport::RowWriter &w) const
{
    QStringList out;
    cells(rec, out);
    return w.row(out);
}

bool ExportWindow::fillGrid()
{
    const bool ok =
        m_model->load(archivePath(), [this](const ListRecord &rec) { return selects(rec); });
    if (ok && sortsRows())
        m_model->sortBy([this](const ListRecord &rec) { return sortKey(rec); });
    return ok;
}

QVector<QStringList> ExportWindow::gridRows() const
{
    QVector<QStringList> rows;
    for (int r = 0; r < m_model->rowCount(); ++r)
        rows.append(m_model->rowCells(r));
    return rows;
}

QVector<ExportHeader> ExportWindow::fileHeaders() const
{
    QVector<ExportHeader> headers;
    for (const ExportColumn &c : m_spec.columns)
        headers.append({c.fileHeader, c.fileWidth, c.alignRight, c.alignRight || c.number});
    return headers;
}

void ExportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    bool ok = false;
    CommandGuard::run(QStringLiteral("FormShow"), [&] { ok = fillGrid(); });
    m_readFailed = !ok;
    if (!ok)
        Msg::plain(kArchiveMessage);
}

void ExportWindow::cmdEsportaClick()
{
    // A grid not read from the archive would write a blank sheet over an earlier export and
    // report success: after a failed read the archive message comes again and nothing is
    // written.
    if (m_readFailed) {
        Msg::plain(kArchiveMessage);
        return;
    }
    const auto failed = [] { Msg::plain(SpreadsheetExport::kFailureMessage); };
    CommandGuard::run(
        QStringLiteral("cmdEsportaClick"),
        [&] {
            if (!Msg::question(SpreadsheetExport::kFirstQuestion))
                return;
            // The rows go from the records to the file one at a time: the file is never whole
            // in memory.
            const QString path = outputPath();
            const bool written = SpreadsheetExport::write(
                path, m_spec.sheetName, fileHeaders(), [this](SpreadsheetExport::Writer &w) {
                    if (!m_model->hasRecords()) {
                        for (int r = 0; r < m_model->rowCount(); ++r)
                            if (!w.row(m_model->rowCells(r)))
                                return false;
                        return true;
                    }
                    return writeRecords(w);
                });
            if (!written) {
                failed();
                return;
            }
            if (Msg::question(SpreadsheetExport::kDoneQuestion))
                DesktopOpener::open(QLatin1Char('"') + path + QLatin1Char('"'));
        },
        failed);
}

void ExportWindow::cmdGuidaClick()
{
    CommandGuard::run(QStringLiteral("cmdGuidaClick"),
                      [&] { CardDialogs::help(this, m_spec.helpTitle, m_spec.helpText); });
}

bool ExportWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        QString hint;
        if (event->type() == QEvent::Enter)
            for (const auto &h : kHints)
                if (watched->objectName() == QLatin1String(h[0]))
                    hint = QString::fromUtf8(h[1]);
        m_info->setText(hint);
    }
    return QDialog::eventFilter(watched, event);
}
