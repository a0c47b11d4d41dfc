/*
 * Edits three rows of path and description, each held in m_rows, and leaves the result in
 * m_applied for the caller to read. The caller's word and current texts go in at construction;
 * from then on the user can change a path only by browsing or clearing, since its edit is
 * read-only, and each change switches that row's open button. Browsing checks length and character
 * set before a path is accepted, and opening wraps it in quotes for the desktop. Applying copies
 * all the rows at once, but only for a caller word on the fixed list.
 */
#include "common/dialogs/TfrmAllegaCartella.h"

#include "common/core/Cp1252.h"
#include "common/core/Text.h"
#include "common/dialogs/DialogButtons.h"
#include "common/dialogs/FileDialogs.h"
#include "common/kit/WindowPictures.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/DesktopOpener.h"
#include "common/seams/Messages.h"
#include "common/seams/RegularFile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxPath = 250;
const char16_t *const kOrdinals[] = {u"1°", u"2°", u"3°"};

// Turns a zero-based row into the one-based control name: numbered("txtFile", 0) gives txtFile01.
// The zero is literal, so the two-digit form holds for rows 0 to 8.
QString numbered(const char *name, int row)
{
    return QLatin1String(name) + QStringLiteral("0%1").arg(row + 1);
}

QLabel *instruction(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent, const QString &callerWord,
                                       const Attachments &current)
    : QDialog(parent, Qt::Dialog | ShellUi::kNoButtons)
{
    setWindowTitle(QStringLiteral(" Allega file"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(instruction(QStringLiteral("Selezionare i file da allegare alla scheda "
                                                 "corrente servendosi del pulsante Sfoglia."),
                                  this));
    layout->addWidget(instruction(QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul "
                                                 "pulsante Salva per salvare le modifiche."),
                                  this));
    layout->addWidget(instruction(
        QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."), this));

    auto *grid = new QGridLayout;
    for (int row = 0; row < 3; ++row)
        buildRow(row, grid);
    layout->addLayout(grid);
    layout->addStretch();

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();
    // btnApplicaClick reads the word back from this hidden label and does nothing unless
    // knownCaller accepts it.
    m_memory->setText(callerWord);
    // buildRow has already connected textChanged, so setting a stored path here also enables its
    // Apri button. An empty path emits nothing and leaves the button disabled.
    for (int row = 0; row < 3; ++row) {
        m_rows[row].file->setText(Text::trim(current[row].file));
        m_rows[row].desc->setText(Text::trim(current[row].description));
    }

    auto *applica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    applica->setObjectName(QStringLiteral("btnApplica"));
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("btnAnnulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applica);
    buttons->addWidget(annulla);
    layout->addLayout(buttons);
    connect(applica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(annulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    DialogButtons::noDefault(this);

    setFixedSize(634, 534);
}

void TfrmAllegaCartella::buildRow(int index, QGridLayout *grid)
{
    Row &r = m_rows[index];
    const QString ordinal = QString::fromUtf16(kOrdinals[index]);
    r.file = new QLineEdit(this);
    r.file->setObjectName(numbered("txtFile", index));
    // The path cannot be typed, so what the user puts here has passed the checks in sfoglia.
    r.file->setReadOnly(true);
    r.sfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    r.sfoglia->setObjectName(numbered("btnSfoglia", index));
    r.apri = new QPushButton(QStringLiteral("Apri"), this);
    r.apri->setObjectName(numbered("btnApri", index));
    r.apri->setEnabled(false);
    r.cancella = new QToolButton(this);
    r.cancella->setObjectName(numbered("imgCancella", index));
    r.cancella->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    r.cancella->setAutoRaise(true);
    r.desc = new QLineEdit(this);
    r.desc->setObjectName(numbered("txtDesc", index));
    // The description is stored in a field of 250 characters.
    r.desc->setMaxLength(kMaxPath);

    // Each attachment takes five grid rows: for index 1, top is 5, so the path caption is in row
    // 5, the path in 6, the description caption in 7, its edit in 8 and the 14-pixel gap in 9.
    const int top = index * 5; // a blank row after each attachment
    grid->setRowMinimumHeight(top + 4, 14);
    grid->addWidget(new QLabel(QStringLiteral("Percorso %1 file allegato:").arg(ordinal), this),
                    top, 0, 1, 4);
    grid->addWidget(r.file, top + 1, 0);
    grid->addWidget(r.sfoglia, top + 1, 1);
    grid->addWidget(r.apri, top + 1, 2);
    grid->addWidget(r.cancella, top + 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinal), this),
                    top + 2, 0, 1, 4);
    grid->addWidget(r.desc, top + 3, 0, 1, 4);

    connect(r.file, &QLineEdit::textChanged, this, [this, index] { fileChanged(index); });
    connect(r.sfoglia, &QPushButton::clicked, this, [this, index] { sfoglia(index); });
    connect(r.apri, &QPushButton::clicked, this, [this, index] { apri(index); });
    connect(r.cancella, &QToolButton::clicked, this, [this, index] { cancella(index); });
}

// The match is exact, including case; the empty word of a default-constructed dialog is not in the
// list.
bool TfrmAllegaCartella::knownCaller(const QString &word)
{
    static const QStringList words{QStringLiteral("clienti"), QStringLiteral("fornitori"),
                                   QStringLiteral("magazzino"), QStringLiteral("contratti"),
                                   QStringLiteral("lavoro")};
    return words.contains(word);
}

void TfrmAllegaCartella::fileChanged(int row)
{
    m_rows[row].apri->setEnabled(!Text::trim(m_rows[row].file->text()).isEmpty());
}

void TfrmAllegaCartella::sfoglia(int row)
{
    QLineEdit *file = m_rows[row].file;
    // A failure while taking the choice empties the row's path.
    const auto failed = [file] { file->clear(); };
    CommandGuard::run(
        QStringLiteral("btnSfoglia0%1Click").arg(row + 1),
        [&] {
            const QString path =
                FileDialogs::openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                      QStringLiteral("Tutti i file (*.*)"));
            // An empty answer leaves the row's old path as it was, unlike a failure, which clears
            // it.
            if (path.isEmpty())
                return;
            // A name that begins or ends in a blank is kept in double quotes: every field is
            // trimmed when stored, and the opener drops the quotes again, so the file opened is
            // the one chosen.
            const QString kept = Text::trim(path) == path ? path : u'"' + path + u'"';
            // The path is stored in a Windows-1252 field of 250 characters.
            if (kept.size() > kMaxPath || !Cp1252::canEncode(kept)) {
                // The row keeps its old path here. The quotes are counted: a name of 249
                // characters ending in a blank becomes 251 and is refused, while one of 250
                // without outer blanks passes the length test.
                Msg::warning(QStringLiteral("Attenzione: il percorso del file selezionato è troppo "
                                            "lungo o contiene caratteri non ammessi."));
                return;
            }
            file->setText(kept);
        },
        failed);
}

// The path as chosen: a quoted one is handed over with its quotes, which the opener drops.
QString TfrmAllegaCartella::openTarget(const QString &text)
{
    const QString t = Text::trim(text);
    // The size test keeps a lone quote from passing as a quoted path; it is wrapped like any other
    // text. Empty text gives just two quotes.
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        return t;
    return u'"' + t + u'"';
}

void TfrmAllegaCartella::apri(int row)
{
    // Opening is left to the desktop, which reports its own failures.
    CommandGuard::run(QStringLiteral("apri"), [&] {
        // openTarget returns at least the two quotes, so cutting one character from each end below
        // leaves the bare path and never asks for a negative length.
        const QString target = openTarget(m_rows[row].file->text());
        // A FIFO or a device is treated as a missing file: never handed to a program that
        // would wait on it forever.
        if (RegularFile::isSpecial(target.mid(1, target.size() - 2)))
            return;
        DesktopOpener::open(target);
    });
}

// Clearing the edit emits textChanged, which disables Apri; the description stays.
void TfrmAllegaCartella::cancella(int row) { m_rows[row].file->clear(); }

void TfrmAllegaCartella::btnApplicaClick()
{
    // Copying six texts cannot fail in a way the user could act on; the dialog stays.
    CommandGuard::run(QStringLiteral("btnApplicaClick"), [&] {
        if (!knownCaller(Text::trim(m_memory->text())))
            return;
        Attachments chosen;
        for (int row = 0; row < 3; ++row)
            chosen[row] = {Text::trim(m_rows[row].file->text()),
                           Text::trim(m_rows[row].desc->text())};
        // Assigned only after all the rows are read, so the caller sees either a full set or the
        // earlier value.
        m_applied = chosen;
        // close() ends a visible QDialog as rejected, just as Annulla does, so callers must tell
        // the two apart by applied(), not by the dialog's result.
        close();
    });
}

void TfrmAllegaCartella::btnAnnullaClick() { close(); }

void TfrmAllegaCartella::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ShellUi::centre(this);
}
