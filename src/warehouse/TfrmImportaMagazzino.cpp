#include "warehouse/TfrmImportaMagazzino.h"
#include "common/kit/ListLineView.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "common/kit/FormBinder.h"
#include "common/seams/CommandGuard.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/WarehouseInput.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

const QString TfrmImportaMagazzino::kNoSelection =
    QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante "
                   "di importazione.");
const QString TfrmImportaMagazzino::kInvalidQuantity =
    QStringLiteral("Attenzione: indicare una quantità valida.");
const QString TfrmImportaMagazzino::kAboveStock =
    QStringLiteral("Attenzione: la quantità da scaricare non può essere superiore alla giacenza "
                   "in magazzino.\n\r\n\rIndicare una quantità inferiore oppure utilizzare il "
                   "pulsante per importare l'articolo senza aggiornare la giacenza.");
const QString TfrmImportaMagazzino::kItemChanged =
    QStringLiteral("Attenzione: l'articolo selezionato è stato modificato o eliminato dopo la "
                   "ricerca.\n\r\n\rAprire di nuovo l'importazione per ripetere la ricerca.");
const QString TfrmImportaMagazzino::kStockNotANumber =
    QStringLiteral("Attenzione: l'articolo selezionato non ha una giacenza valida da aggiornare."
                   "\n\r\n\rIndicare la giacenza nella scheda dell'articolo oppure utilizzare il "
                   "pulsante per importare l'articolo senza aggiornare la giacenza.");

namespace {

ListSpec importSpec()
{
    ListSpec s;
    s.layout = &Layouts::warehouse();
    s.line = TfrmImportaMagazzino::lineLayout();
    s.caption = QStringLiteral(" Importa articoli da magazzino");
    s.reportTitle = QStringLiteral("Riepilogo articoli in magazzino");
    s.counterPrefix = QStringLiteral("Il presente elenco contiene ");
    s.criteria = TfrmTrovaMagazzino::criteria();
    s.fontSize = 11;
    s.itemWidth = 1400;
    s.pickOnDoubleClick = false;
    s.pickHint = QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic.");
    s.searchFailure = MsgKind::Information;
    return s;
}

// The warning for a number text of the record that does not fit its field: longer than the
// field, or with no text at all (too large to write; shown with `decimals` decimals). Empty when
// it fits.
QString unfit(const RecordLayout &layout, const QString &field, const QString &text, int decimals)
{
    const int capacity = layout.capacity(layout.fieldIndex(field));
    if (!text.isEmpty() && text.size() <= capacity)
        return {};
    return text.isEmpty() ? Numbers::tooLargeFor(Numbers::integerDigits(capacity, decimals))
                          : Numbers::tooLargeFor(text, capacity);
}

} // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *parent)
    : TfrmImportaMagazzino(QString(), parent)
{
}

TfrmImportaMagazzino::TfrmImportaMagazzino(const QString &quantity, int priceRoom, QWidget *parent)
    : TfrmImportaMagazzino(quantity, parent)
{
    m_priceRoom = priceRoom;
}

TfrmImportaMagazzino::TfrmImportaMagazzino(const QString &quantity, QWidget *parent)
    : PickerWindow(importSpec(), parent)
{
    // lblCodice and lblDescrizione name the chosen item's labels here, not the criteria's
    // captions.
    for (const char *name : {"Codice", "Descrizione"})
        if (auto *caption =
                criteriaPanel()->findChild<QLabel *>(QStringLiteral("lbl") + QLatin1String(name)))
            caption->setObjectName(QStringLiteral("cap") + QLatin1String(name));
    auto *results = qobject_cast<QBoxLayout *>(resultsPanel()->layout());
    // The item block goes between the list's hint and the bottom row of buttons.
    results->insertWidget(results->count() - 1, buildItemBlock(resultsPanel()));
    connect(list(), &QListView::clicked, this, [this] { lstRecordsClick(); });
    // The labels show the highlighted line, however it became current (keys, "Trova"): the
    // import commands take that line.
    connect(list()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { lstRecordsClick(); });
    resize(900, 680);
    if (!quantity.isEmpty())
        m_txtQuant->setText(quantity);
}

QWidget *TfrmImportaMagazzino::buildItemBlock(QWidget *panel)
{
    auto *block = new QWidget(panel);
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char *name, *caption;
    } shown[] = {{"lblCodice", "Codice articolo:"},
                 {"lblDescrizione", "Descrizione:"},
                 {"lblGiacenza", "Giacenza attuale:"}};
    int row = 0;
    for (const auto &s : shown) {
        grid->addWidget(new QLabel(QString::fromUtf8(s.caption), block), row, 0);
        auto *value = new QLabel(block);
        value->setObjectName(QString::fromLatin1(s.name));
        // The item's own texts: never read as markup, never a picture loaded from one.
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        grid->addWidget(value, row++, 1, 1, 3);
    }
    grid->addWidget(new QLabel(QStringLiteral("Quantità da scaricare:"), block), row, 0);
    m_txtQuant = new QLineEdit(QStringLiteral("0"), block);
    m_txtQuant->setObjectName(QStringLiteral("txtQuant"));
    m_txtQuant->setMaxLength(6);
    m_txtQuant->setAlignment(Qt::AlignCenter);
    m_txtQuant->setFixedWidth(m_txtQuant->fontMetrics().horizontalAdvance(u'0') * 8 + 16);
    grid->addWidget(m_txtQuant, row, 1);
    auto *aggiorna =
        button(block, "btnAggiorna", QStringLiteral("Importa articolo e aggiorna giacenza"));
    auto *nonAggiornare = button(block, "btnNonAggiornare",
                                 QStringLiteral("Importa articolo senza aggiornare giacenza"));
    grid->addWidget(aggiorna, row, 2);
    grid->addWidget(nonAggiornare, row, 3);
    grid->setColumnStretch(4, 1);
    for (const auto &[name, initial] : {std::pair{"lblCosto", "0"}, std::pair{"lblValore", "0"},
                                        std::pair{"lblPosizione", "0"}}) {
        auto *hidden = new QLabel(QString::fromLatin1(initial), block);
        hidden->setObjectName(QString::fromLatin1(name));
        hidden->hide();
    }
    auto *valore = button(block, "btnValore", QString());
    valore->hide();

    CardInput::apply(m_txtQuant, CardInput::DigitsComma);
    CardInput::enterMovesTo(m_txtQuant, aggiorna);
    CardInput::focusFrame(m_txtQuant, QStringLiteral("effQuant"));
    CardInput::normaliseOnLeave(m_txtQuant, WarehouseInput::quantityText);
    connect(aggiorna, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnAggiornaClick);
    connect(nonAggiornare, &QPushButton::clicked, this,
            &TfrmImportaMagazzino::btnNonAggiornareClick);
    connect(valore, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnValoreClick);
    return block;
}

ListLineLayout TfrmImportaMagazzino::lineLayout()
{
    return ListLineLayout(Layouts::warehouse(),
                          {LinePiece::column(QStringLiteral("Codice"), 30),
                           LinePiece::literal(QStringLiteral("  ")),
                           LinePiece::column(QStringLiteral("Descrizione"), 45),
                           LinePiece::literal(QStringLiteral("  Prezzo: ")),
                           LinePiece::column(QStringLiteral("Prezzo"), 15),
                           LinePiece::literal(QStringLiteral("  Giacenza: ")),
                           LinePiece::tail(QStringLiteral("Giacenza"))})
        .trimmed();
}

QLabel *TfrmImportaMagazzino::label(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

void TfrmImportaMagazzino::showItem(const Record &rec, int number)
{
    label("lblCodice")->setText(rec.text(QStringLiteral("Codice")));
    label("lblDescrizione")->setText(rec.text(QStringLiteral("Descrizione")));
    label("lblGiacenza")->setText(rec.text(QStringLiteral("Giacenza")));
    label("lblCosto")->setText(rec.text(QStringLiteral("Costo")));
    label("lblValore")->setText(rec.text(QStringLiteral("Valore")));
    label("lblPosizione")->setText(QString::number(number));
}

void TfrmImportaMagazzino::lstRecordsClick()
{
    // The labels keep what they had.
    CommandGuard::run(QStringLiteral("lstRecordsClick"), [&] {
        const int number = recordNumberAt(list()->currentRow());
        RecordFile file(archivePath(), *spec().layout);
        Record rec(*spec().layout);
        if (number > 0 && file.open() && file.read(number, rec))
            showItem(rec, number);
    });
}

bool TfrmImportaMagazzino::priceFits(const Record &rec) const
{
    if (m_priceRoom <= 0 || rec.text(QStringLiteral("Prezzo")).size() <= m_priceRoom)
        return true;
    Msg::warning(Numbers::tooLargeFor(Numbers::integerDigits(m_priceRoom, 2)));
    return false;
}

TfrmImportaMagazzino::Pick TfrmImportaMagazzino::readHighlighted(RecordFile &file, Record &rec,
                                                                 int &number) const
{
    const int row = highlightedRow();
    number = recordNumberAt(row);
    if (!file.open()) {
        searchFailed();
        return Pick::Failed;
    }
    if (number <= 0 || number > file.count())
        return Pick::Changed;
    if (!file.read(number, rec)) {
        searchFailed();
        return Pick::Failed;
    }
    // The archive may have changed since the search: the record must still give its line.
    return spec().line.build(rec.bytes().constData()) == list()->line(row) ? Pick::Read
                                                                           : Pick::Changed;
}

void TfrmImportaMagazzino::imported(const Record &rec, int number)
{
    loadChosen(rec, number);
    accept();
}

void TfrmImportaMagazzino::btnValoreClick()
{
    QString cost = label("lblCosto")->text();
    QString stock = label("lblGiacenza")->text();
    const QString value = WarehouseInput::stockValue(cost, stock);
    label("lblCosto")->setText(cost);
    label("lblGiacenza")->setText(stock);
    label("lblValore")->setText(value);
}

void TfrmImportaMagazzino::btnAggiornaClick()
{
    if (highlightedRow() < 0) {
        Msg::warning(kNoSelection);
        return;
    }
    // The field's leave rule keeps a mistyped quantity as typed: it is refused here. 0 is a
    // quantity: the row is filled and the stock stays as it was.
    const auto quantity = Numbers::fromText(Text::trim(m_txtQuant->text()));
    if (!quantity || *quantity < 0) {
        Msg::warning(kInvalidQuantity);
        m_txtQuant->setFocus();
        return;
    }
    // A file that cannot be read or written closes the window without importing, after the
    // archive message (a write that fails is taken back: the stock stays as it was). An item
    // changed since the search is told, and the window closes: its list is stale and a new
    // search needs a new window. A stock that cannot be lowered is told and the window stays,
    // for the import without update.
    CommandGuard::run(
        QStringLiteral("btnAggiornaClick"),
        [&] {
            RecordFile file(archivePath(), *spec().layout);
            Record rec(*spec().layout);
            int number = 0;
            switch (readHighlighted(file, rec, number)) {
            case Pick::Failed:
                return reject();
            case Pick::Changed:
                Msg::warning(kItemChanged);
                return reject();
            case Pick::Read:
                break;
            }
            showItem(rec, number);
            // The stock is lowered only for an item the row takes whole.
            if (!priceFits(rec))
                return;
            const auto stock = Numbers::fromText(Text::trim(rec.text(QStringLiteral("Giacenza"))));
            if (!stock) {
                Msg::warning(kStockNotANumber);
                return;
            }
            if (*quantity > *stock) {
                Msg::warning(kAboveStock);
                return;
            }
            const QString left = Numbers::toText(*stock - *quantity);
            label("lblGiacenza")->setText(left);
            btnValoreClick();
            const QString value = label("lblValore")->text();
            // The stock left and its value go into their fields whole or not at all: one that
            // is longer than its field (or too large to write) is refused with the field's
            // limit, nothing is stored and the labels show the item as it is stored. The user
            // changes the quantity.
            QString refusal = unfit(*spec().layout, QStringLiteral("Giacenza"), left, 0);
            if (refusal.isEmpty())
                refusal = unfit(*spec().layout, QStringLiteral("Valore"), value, 2);
            if (!refusal.isEmpty()) {
                showItem(rec, number);
                Msg::warning(refusal);
                m_txtQuant->setFocus();
                return;
            }
            rec.setText(QStringLiteral("Giacenza"), left);
            rec.setText(QStringLiteral("Valore"), value);
            if (!file.write(number, rec)) {
                searchFailed();
                return reject();
            }
            file.close();
            imported(rec, number);
        },
        [this] {
            searchFailed();
            reject();
        });
}

void TfrmImportaMagazzino::btnNonAggiornareClick()
{
    if (highlightedRow() < 0) {
        Msg::warning(kNoSelection);
        return;
    }
    // A file failure closes the window after the archive message, an item changed since the
    // search after its warning.
    bool failed = false;
    CommandGuard::run(
        QStringLiteral("btnNonAggiornareClick"),
        [&] {
            RecordFile file(archivePath(), *spec().layout);
            Record rec(*spec().layout);
            int number = 0;
            switch (readHighlighted(file, rec, number)) {
            case Pick::Failed:
                failed = true;
                return;
            case Pick::Changed:
                Msg::warning(kItemChanged);
                failed = true;
                return;
            case Pick::Read:
                file.close();
                if (priceFits(rec))
                    imported(rec, number);
                return;
            }
        },
        [&] {
            searchFailed();
            failed = true;
        });
    if (failed)
        reject();
}
