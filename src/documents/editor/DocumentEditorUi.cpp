// Building the document editor's window: every control named, the 30 rows generated from data.
#include "documents/editor/DocumentEditor.h"

#include "common/kit/CardFields.h"
#include "common/kit/CardInput.h"
#include "common/kit/CommandBar.h"
#include "common/kit/Controls.h"
#include "common/kit/FieldWidth.h"
#include "common/kit/FormBinder.h"
#include "common/kit/RowPager.h"
#include "documents/editor/DocumentCalc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Captions of the commands: under their pictures in the command bar, alone beside the edits.
const QHash<QString, QString> &commandCaptions()
{
    // addCommand falls back on the name itself for a button that is missing here. The page arrows
    // and the rows' import buttons have no entry because buildRowPage passes their captions.
    static const QHash<QString, QString> c{{"cmdNuovo", "Nuovo"},
                                           {"cmdSalva", "Salva"},
                                           {"cmdTrova", "Trova"},
                                           {"cmdSospese", "Sospese"},
                                           {"cmdImporta", "Importa"},
                                           {"cmdAnteprima", "Anteprima"},
                                           {"cmdStampa", "Stampa"},
                                           {"cmdPDF", "PDF"},
                                           {"cmdPrimo", "|<"},
                                           {"cmdIndietro", "<"},
                                           {"cmdAvanti", ">"},
                                           {"cmdUltimo", ">|"},
                                           {"cmdNumerazione", "Numerazione"},
                                           {"cmdEsporta", "Esporta"},
                                           {"cmdRiepMensile", "Mese"},
                                           {"cmdRiepTrimestrale", "Trimestre"},
                                           {"cmdRiepAnnuale", "Anno"},
                                           {"cmdGuida", "Guida"},
                                           {"cmdEsci", "Esci"},
                                           {"btnCancDitta", "x"},
                                           {"btnLogo", "Logo"},
                                           {"btnIvaDitta", "?"},
                                           {"btnCodFiscDitta", "?"},
                                           {"impCliente", "..."},
                                           {"btnIvaCliente", "?"},
                                           {"btnCodFiscCliente", "?"}};
    return c;
}

// Must give the same two digits as the helpers that look the controls up, or the rows built here
// would not be found.
QString nn(int n) { return QString::asprintf("%02d", n); }

// Codes and provinces are upper-cased as typed.
constexpr unsigned kUpper = CardInput::Upper | CardInput::Trim | CardInput::OnRelease;

// The header's columns: the table's `column` says which block a field stands in.
enum HeaderColumn { kIssuer, kCustomer, kNumber, kNote };

// A row's Enter chain, ending on its exempt box; the row's edits are the first five.
const QStringList &rowChain()
{
    // The position matters: inputFieldNames takes the first five entries as edits, so a further
    // edit belongs before chkEs and needs that count raised.
    static const QStringList c{"txtQuant",  "txtCodice",     "txtDesc",
                               "txtPrezzo", "txtPercSconto", "chkEs"};
    return c;
}

// The numeric edits of a row; they follow the calculation's leave rules.
bool isRowNumber(const QString &field)
{
    // Decides which fields get the comma rule, the normal form and the blanking of amounts, and
    // which ones numericEditNames lists. Code and description are plain text and stay out.
    return field == QLatin1String("txtQuant") || field == QLatin1String("txtPrezzo") ||
           field == QLatin1String("txtPercSconto");
}

} // namespace

QVector<CardField> DocumentEditor::headerFields(const char *numberCaption,
                                                const char *numberMissing, const char *dateMissing)
{
    using K = CardFieldKind;
    // The first number after the caption is the line and the second the column. Fields of one line
    // must stand next to each other in the table, because addFieldRows opens a new line whenever
    // the line number changes. The order is also that of the Enter ring and of the required-field
    // checks, so moving an entry changes all three.
    return {
        {"txtDitta", "Ditta emittente:", 0, kIssuer, 1, 0, K::Edit, "btnCancDitta"},
        {"txtViaDitta", "Via e numero civico:", 1, kIssuer},
        {"txtCapDitta", "CAP:", 2, kIssuer},
        {"txtCittaDitta", "Città:", 2, kIssuer},
        {"txtProvDitta", "Prov.", 2, kIssuer, 1, kUpper, K::Province, "btnLogo"},
        {"txtIvaDitta", "Partita IVA:", 3, kIssuer, 1, CardInput::Digits, K::Edit, "btnIvaDitta"},
        {"txtCodFiscDitta", "Codice fiscale:", 3, kIssuer, 1, kUpper, K::Edit, "btnCodFiscDitta"},
        {"txtLibero01", "Campo libero 1:", 4, kIssuer},
        {"txtLibero02", "Campo libero 2:", 5, kIssuer},
        CardField{"txtCliente", "Cognome e nome o ragione sociale Cliente:", 0, kCustomer, 1, 0,
                  K::Edit, "impCliente"}
            .needs("Attenzione: per salvare la scheda è necessario indicare il nome o la "
                   "ragione sociale del cliente."),
        {"txtViaCliente", "Via e numero civico:", 1, kCustomer},
        {"txtCapCliente", "CAP:", 2, kCustomer},
        {"txtCittaCliente", "Città:", 2, kCustomer},
        {"txtProvCliente", "Prov.", 2, kCustomer, 1, kUpper | CardInput::OnLeave, K::Province},
        {"txtIvaCliente", "Partita IVA:", 3, kCustomer, 1, CardInput::Digits, K::Edit,
         "btnIvaCliente"},
        {"txtCodFiscCliente", "Codice fiscale:", 3, kCustomer, 1, kUpper, K::Edit,
         "btnCodFiscCliente"},
        {"txtRiferimenti", "Riferimenti:", 4, kCustomer},
        CardField{"txtNumFatt", numberCaption, 0, kNumber}.needs(numberMissing),
        CardField{"txtData", "Data emissione:", 0, kNumber, 1, 0, K::Edit, "impOggi", "Oggi"}.needs(
            dateMissing),
        {"txtPagamento", "Pagamento:", 1, kNumber},
        {"txtBanca", "Banca d'appoggio:", 2, kNumber},
        {"txtIban", "IBAN:", 3, kNumber, 1, kUpper},
        {"txtNote", "NOTE:", 0, kNote}};
}

QStringList DocumentEditor::inputFieldNames()
{
    // The table is built without the variant's texts, since only the control names are read here.
    // The 23 header fields, the rate and five edits for each of 30 rows make 174 names.
    QStringList names;
    for (const CardField &f : headerFields())
        names << QString::fromLatin1(f.control);
    names << QStringLiteral("txtPercIva");
    // Stops at index 4, before the exempt box, which is not an edit and takes none of these rules.
    for (int r = 1; r <= DocumentCalc::kRows; ++r)
        for (int c = 0; c < 5; ++c)
            names << rowChain().at(c) + nn(r);
    return names;
}

QStringList DocumentEditor::numericEditNames()
{
    // Filtering the chain keeps its order, so the list runs txtQuant01, txtPrezzo01,
    // txtPercSconto01, txtQuant02 and so on: 90 row edits, then the rate, 91 names in all.
    QStringList names;
    for (int r = 1; r <= DocumentCalc::kRows; ++r)
        for (const QString &f : rowChain())
            if (isRowNumber(f))
                names << f + nn(r);
    return names << QStringLiteral("txtPercIva");
}

// The editor's edits follow the card kit's rules; the numeric ones keep the calculation's
// normal forms on leaving, and a user's edit of a quantity, price, discount or rate blanks the
// amounts it makes stale.
void DocumentEditor::applyInputRules()
{
    // Prices have a normal form of their own; quantities, discounts and the rate share the other
    // one.
    const auto number = [](const QString &t) { return DocumentCalc::normaliseNumber(t); };
    const auto price = [](const QString &t) { return DocumentCalc::normalisePrice(t); };
    // Holds the header's rules only. The rate and the row edits are not found in it, get 0 in the
    // loop below and receive their rules further down.
    QHash<QString, unsigned> headerRules;
    for (const CardField &f : m_header)
        headerRules.insert(QString::fromLatin1(f.control), f.rules);
    for (const QString &name : inputFieldNames()) {
        QWidget *w = control(name);
        // The frame's name swaps the first three letters for "eff": txtDitta gets effDitta.
        CardInput::focusFrame(w, QStringLiteral("eff") + name.mid(3));
        if (const unsigned rules = headerRules.value(name))
            CardInput::apply(w, rules);
    }
    QWidget *rate = control(QStringLiteral("txtPercIva"));
    CardInput::apply(rate, CardInput::DigitsComma);
    CardInput::normaliseOnLeave(edit(QStringLiteral("txtPercIva")), number);
    // Hangs on the user's edits, so that calculateNow can write the rate and then the totals
    // without the new totals being blanked.
    CardInput::onUserEdit(rate, [this] { blankAmounts(0); });
    CardFields::enterRing(m_header, [this](const QString &name) { return control(name); });
    // The rate stands among the totals and not in the header table, so the ring above does not
    // include it; this link leads from it to the note.
    CardInput::enterMovesTo(rate, control(QStringLiteral("txtNote")));
    for (int r = 1; r <= DocumentCalc::kRows; ++r) {
        for (const QString &f : rowChain()) {
            if (!isRowNumber(f))
                continue;
            QLineEdit *e = edit(f + nn(r));
            CardInput::apply(e, CardInput::DigitsComma);
            // The two lambdas have different types, so one is wrapped in std::function to give the
            // conditional expression a common type.
            CardInput::normaliseOnLeave(e, f == QLatin1String("txtPrezzo")
                                               ? std::function<QString(const QString &)>(price)
                                               : number);
            // The row number is captured by value, because the loop is long over when the user
            // types.
            CardInput::onUserEdit(e, [this, r] { blankAmounts(r); });
        }
        // Links each field of the row to the next, five links in all from the quantity to the
        // exempt box. Nothing here leads on to the next row.
        for (qsizetype c = 0; c + 1 < rowChain().size(); ++c)
            CardInput::enterMovesTo(control(rowChain().at(c) + nn(r)),
                                    control(rowChain().at(c + 1) + nn(r)));
    }
}

// Row 0: the rate, which makes only the totals stale.
void DocumentEditor::blankAmounts(int row)
{
    // An edit in row 8 empties txtImporto08 and the five totals, while the amounts of the other
    // rows stay valid. The gaps show that the document has to be calculated again.
    if (row > 0)
        setText(QStringLiteral("txtImporto") + nn(row), QString());
    for (const char *name :
         {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        setText(QString::fromLatin1(name), QString());
}

// Names a control and registers it, which is what makes it visible to control() and so to loading,
// checking and wiring. Names must be unique, since a second control with the same name would
// replace the first in the table. The table does not own the widget; its parent does, once it is
// placed in a layout.
template <class W> W *DocumentEditor::add(W *w, const QString &name)
{
    w->setObjectName(name);
    m_controls.insert(name, w);
    return w;
}

QLineEdit *DocumentEditor::addEdit(const QString &name)
{
    auto *e = add(new QLineEdit, name);
    // The length limit comes from the record layout, so no more can be typed than the field can
    // store. The layout must therefore know the name.
    e->setMaxLength(FormBinder::capacity(*m_variant.layout, name));
    return e;
}

QWidget *DocumentEditor::addInput(const QString &name)
{
    // Gives null for a name outside the header table. The callers use the result at once, so they
    // pass only names taken from that table.
    for (const CardField &f : m_header)
        if (name == QLatin1String(f.control))
            return add(CardFields::makeInput(f, *m_variant.layout, nullptr), name);
    return nullptr;
}

QWidget *DocumentEditor::addCommand(const QString &name, const QString &caption,
                                    const QString &hint)
{
    auto *b = add(new QToolButton, name);
    // A caption passed in wins, then the table's, then the bare name, so a button without any
    // entry still shows something.
    b->setText(caption.isEmpty() ? commandCaptions().value(name, name) : caption);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus where it was
    b->setCursor(Qt::PointingHandCursor);
    // The hint follows the same pattern: a text passed in comes before the variant's own.
    const QString text = hint.isEmpty() ? m_variant.hints.value(name) : hint;
    // The hint line gets the text that dress returns, not the one handed to it.
    addHint(b, CommandBar::dress(b, text));
    return b;
}

// "Oggi" beside the date, the same button as on every card.
QWidget *DocumentEditor::addStamp(const QString &name, const QString &caption)
{
    // The stamp button is registered like the others, so wireCommands finds impOggi by its name.
    QPushButton *b = add(Controls::stampButton(nullptr, name, caption), name);
    addHint(b, m_variant.hints.value(name));
    b->setToolTip(m_variant.hints.value(name));
    return b;
}

void DocumentEditor::addHint(QWidget *w, const QString &hint)
{
    // The hint label's pointer is passed on as it is at this moment, so m_panInfo has to exist
    // before the first control with a hint is built.
    CardInput::hint(w, m_panInfo, hint);
}

// The empty areas between the controls clear the hint line, so no text stays behind when the
// pointer has left a control.
void DocumentEditor::addBackground(QWidget *w) { CardInput::clearsHint(w, m_panInfo); }

// The order of the steps counts. The hint label is made first because almost every control built
// afterwards is tied to it, and it is placed in the layout last. The input rules and the wiring
// end the method because both find their controls by name and would miss any built later.
void DocumentEditor::buildUi()
{
    // The hint line closes the editor at the bottom, as it closes every card.
    m_panInfo = add(new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda...")),
                    QStringLiteral("panInfo"));
    m_panInfo->setFrameShape(QFrame::Panel);
    m_panInfo->setFrameShadow(QFrame::Sunken);
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("panSfondo"));
    addBackground(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("panContenuto"));
    addBackground(content);
    outer->addWidget(content);

    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(4);
    v->addWidget(buildCommandBar());
    // Issuer, customer and number block share the width in the ratio 3 : 3 : 2.
    auto *header = new QHBoxLayout;
    header->addWidget(buildIssuer(), 3);
    header->addWidget(buildCustomer(), 3);
    header->addWidget(buildNumberBlock(), 2);
    v->addLayout(header);
    v->addWidget(buildPages());
    v->addWidget(buildTotals());
    v->addWidget(buildBottom());
    // Takes up the spare height, so the blocks stay together at the top and the hint line keeps to
    // the bottom edge.
    v->addStretch(1);
    v->addWidget(m_panInfo);
    setCentralWidget(central);
    applyInputRules();
    wireCommands();
}

bool DocumentEditor::isBrowse(const QString &name)
{
    // Divides the variant's one list of names between two places: buildCommandBar takes those that
    // fail this test, buildBrowse those that pass it.
    return name == QStringLiteral("lblPosizione") || name == QStringLiteral("cmdPrimo") ||
           name == QStringLiteral("cmdIndietro") || name == QStringLiteral("cmdAvanti") ||
           name == QStringLiteral("cmdUltimo");
}

// The commands in the order every card and editor shares; the browse arrows go to the bottom
// right, as on the cards.
QWidget *DocumentEditor::buildCommandBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("panComandi"));
    addBackground(bar);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    // The variant decides which commands appear; their order comes from CommandBar::ordered and
    // not from the variant's list.
    QStringList commands;
    for (const QString &name : m_variant.commandBar)
        if (!isBrowse(name))
            commands << name;
    for (const QString &name : CommandBar::ordered(commands))
        h->addWidget(addCommand(name));
    h->addStretch();
    return bar;
}

QWidget *DocumentEditor::buildBrowse()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("panBrowse"));
    addBackground(box);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    // Here the variant's own order is kept, so the position label stands among the arrows where
    // the list puts it.
    for (const QString &name : m_variant.commandBar) {
        if (!isBrowse(name))
            continue;
        if (name == QStringLiteral("lblPosizione")) {
            auto *pos = add(new QLabel, name);
            pos->setAlignment(Qt::AlignCenter);
            // Room for five digits is reserved, so the arrows do not shift when the position grows
            // from 9 to 10.
            pos->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 8);
            pos->setStyleSheet(QStringLiteral("font-weight: bold;"));
            h->addWidget(pos);
        } else {
            // The cast holds because addCommand creates a QToolButton in every case, although it
            // returns a plain widget.
            auto *b = static_cast<QToolButton *>(addCommand(name));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly); // the arrow is the caption
            b->setMinimumWidth(0);
            h->addWidget(b);
        }
    }
    return box;
}

void DocumentEditor::addFieldRows(QBoxLayout *box, int column)
{
    // Lines are built while walking the table. Starting from -1 makes the first field open a line,
    // as the line numbers begin at 0.
    QHBoxLayout *line = nullptr;
    int current = -1;
    bool lineGrows = false;
    // Closes the line in progress. On the first call there is none yet, hence the null test.
    auto endLine = [&] {
        if (line && !lineGrows)
            line->addStretch(1); // fixed-width fields keep to the left
    };
    for (const auto &f : std::as_const(m_header)) {
        if (f.column != column)
            continue;
        // The issuer's line numbers 0, 1, 2, 2, 2, 3, 3, 4, 5 give six lines: postcode, town and
        // province share the third, the two tax fields the fourth.
        if (f.row != current) {
            endLine();
            current = f.row;
            lineGrows = false;
            line = new QHBoxLayout;
            line->setSpacing(6);
            box->addLayout(line);
        }
        const QString name = QString::fromLatin1(f.control);
        auto *cell = new QVBoxLayout;
        cell->setSpacing(1);
        auto *caption = new QLabel(QString::fromUtf8(f.caption));
        // The number's caption changes with the document kind; it is named like the others'.
        if (name == QStringLiteral("txtNumFatt"))
            caption->setObjectName(QStringLiteral("titNumFatt"));
        cell->addWidget(caption);
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        QWidget *w = addInput(name);
        caption->setBuddy(w);
        // The answer says whether the field takes spare width or keeps a fixed size. It sets the
        // stretch of the edit within its cell and of the cell within the line.
        const bool grows = FieldWidth::fit(w, name);
        // One growing field is enough to fill the line, and endLine then adds no stretch that
        // would compete with it.
        lineGrows = lineGrows || grows;
        row->addWidget(w, grows ? 1 : 0);
        // A button whose table entry carries a stamp caption, such as "Oggi", becomes a stamp
        // button; one without it becomes an ordinary command button with its caption from
        // commandCaptions.
        if (f.button && f.buttonCaption && Controls::isStampCaption(f.buttonCaption))
            row->addWidget(addStamp(QString::fromLatin1(f.button), f.buttonCaption));
        else if (f.button)
            row->addWidget(addCommand(QString::fromLatin1(f.button)));
        cell->addLayout(row);
        line->addLayout(cell, grows ? 1 : 0);
    }
    // The loop closes a line only when the next one begins, so the last line is closed here.
    endLine();
}

QWidget *DocumentEditor::buildIssuer()
{
    auto *box = add(new QGroupBox, QStringLiteral("panDitta"));
    addBackground(box);
    auto *v = new QVBoxLayout(box);
    v->setSpacing(2);
    addFieldRows(v, kIssuer);
    v->addStretch(1);
    return box;
}

QWidget *DocumentEditor::buildCustomer()
{
    auto *box = add(new QGroupBox, QStringLiteral("panCliente"));
    addBackground(box);
    auto *v = new QVBoxLayout(box);
    v->setSpacing(2);
    addFieldRows(v, kCustomer);
    // The button's name comes from the variant too, so it is wired through the variant's dialogs
    // under that same name.
    auto *more = add(new QPushButton(m_variant.transportCaption), m_variant.transportCommand);
    more->setAutoDefault(false);
    addHint(more, m_variant.hints.value(m_variant.transportCommand));
    auto *line = new QHBoxLayout;
    line->addWidget(more);
    line->addStretch(1);
    v->addLayout(line);
    v->addStretch(1);
    // The transport fields of the record, edited only through the transport-data dialog.
    for (const FieldDef &f : m_variant.layout->fields())
        if (f.control.startsWith(QStringLiteral("mem")))
            add(new QLabel(box), f.control)->hide();
    return box;
}

QWidget *DocumentEditor::buildNumberBlock()
{
    auto *box = add(new QGroupBox, QStringLiteral("panNumFattura"));
    addBackground(box);
    auto *v = new QVBoxLayout(box);
    v->setSpacing(2);
    addFieldRows(v, kNumber);
    v->addStretch(1);
    // Must follow addFieldRows, which creates the two edits; before that the lookup gives null.
    edit(QStringLiteral("txtNumFatt"))->setAlignment(Qt::AlignCenter);
    edit(QStringLiteral("txtData"))->setAlignment(Qt::AlignCenter);
    return box;
}

QWidget *DocumentEditor::buildPages()
{
    auto *stack = new QWidget;
    stack->setObjectName(QStringLiteral("panRighe"));
    addBackground(stack);
    auto *v = new QVBoxLayout(stack);
    v->setContentsMargins(0, 0, 0, 0);
    QList<QWidget *> pages;
    // All six pages go into the same layout, one below the other. Only one is visible at a time,
    // so it has the room to itself.
    for (int p = 1; p <= 6; ++p)
        v->addWidget(pages.emplace_back(buildRowPage(p)));
    // The pager counts its pages from 0 and showPage from 1, hence the added one. The window is
    // its parent and deletes it.
    new RowPager(this, pages, [this](int page) { showPage(page + 1); });
    // Runs once all six pages are registered; a page created afterwards would not be hidden and
    // would appear under the first.
    showPage(1);
    return stack;
}

QLabel *DocumentEditor::addAmount(const QString &name, const QString &widest)
{
    auto *l = add(new QLabel(QStringLiteral("0,00")), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(2);
    // Measured on the label itself after its frame and margin are set. The fixed minimum keeps the
    // column from moving as the amounts change.
    l->setMinimumWidth(FieldWidth::valueWidth(l, widest));
    return l;
}

QWidget *DocumentEditor::buildRowPage(int page)
{
    // Page 1 is A and page 6 is F, the same letters wireCommands builds to find the arrows.
    const QString letter = QString(QChar(u'A' + page - 1));
    auto *box = add(new QGroupBox, QStringLiteral("grpPage") + nn(page));
    addBackground(box);
    auto *g = new QGridLayout(box);
    g->setVerticalSpacing(2);
    g->addWidget(addCommand(QStringLiteral("imgIndietro_") + letter, QStringLiteral("<<")), 0, 0);
    g->addWidget(addCommand(QStringLiteral("imgAvanti_") + letter, QStringLiteral(">>")), 0, 9);
    const char *captions[] = {
        "Quant.", "Codice articolo:", "Descrizione:", "Prezzo:", "% Sc.", "Importo tot.", "Es."};
    // The seven captions stand in columns 2 to 8; column 0 holds the row numbers and column 9 the
    // buttons.
    for (int c = 0; c < 7; ++c)
        g->addWidget(new QLabel(QString::fromLatin1(captions[c])), 0, c + 2);
    for (int r = 5 * page - 4, line = 1; r <= 5 * page; ++r, ++line) {
        const QString n = nn(r);
        g->addWidget(add(new QLabel(QString::number(r) + u'.'), QStringLiteral("lblNum") + n), line,
                     0);
        // The row's controls are first created and registered, then placed by name in the loop
        // below, whose list alone sets the order of the columns.
        addEdit(QStringLiteral("txtQuant") + n)->setAlignment(Qt::AlignCenter);
        addEdit(QStringLiteral("txtCodice") + n);
        addEdit(QStringLiteral("txtDesc") + n);
        addEdit(QStringLiteral("txtPrezzo") + n)->setAlignment(Qt::AlignRight);
        addEdit(QStringLiteral("txtPercSconto") + n)->setAlignment(Qt::AlignCenter);
        addAmount(QStringLiteral("txtImporto") + n, QStringLiteral("9999999,99"));
        auto *es = add(new QCheckBox, QStringLiteral("chkEs") + n);
        addHint(es, QStringLiteral("Contrassegna come articolo esente da IVA."));
        // Starts under the first caption. After seven controls it stands at 9, which puts the
        // import button below the forward arrow.
        int col = 2;
        for (const char *f : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto",
                              "txtImporto", "chkEs"}) {
            const QString name = QString::fromLatin1(f) + n;
            // Only the edits are sized here; the amount already has its width from addAmount, and
            // the exempt box keeps its natural one.
            if (qobject_cast<QLineEdit *>(control(name)))
                FieldWidth::fit(control(name), name);
            g->addWidget(control(name), line, col++);
        }
        g->addWidget(addCommand(QStringLiteral("impMag") + n, QStringLiteral("..."),
                                QStringLiteral("Importa i dati dell'articolo dal magazzino.")),
                     line, col);
    }
    // Of the spare width the article code gets one part and the description four; the other
    // columns keep their size.
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 4); // the description takes most of the room
    return box;
}

// Totals as a line of framed, right-aligned values, each under its caption; the grand total
// stands out.
QWidget *DocumentEditor::buildTotals()
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("panTotali"));
    addBackground(line);
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    // Puts a caption above a value and appends the pair to the line, so the order of the calls is
    // the order on screen from left to right.
    auto cell = [&](QLabel *caption, QWidget *value) {
        auto *v = new QVBoxLayout;
        v->setSpacing(1);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->addWidget(caption);
        v->addWidget(value);
        h->addLayout(v);
    };
    // Hands back caption and value so that the grand total can be restyled below; the other calls
    // ignore the result.
    auto total = [&](const char *name, const QString &caption) {
        auto *title = new QLabel(caption);
        // The names are plain character pointers, so their contents are compared and not their
        // addresses. This caption gets a name because its text differs by variant.
        if (qstrcmp(name, "txtTotFattura") == 0)
            title->setObjectName(QStringLiteral("titTotFattura"));
        QLabel *value = addAmount(QString::fromLatin1(name), QStringLiteral("99999999,99"));
        cell(title, value);
        return std::pair{title, value};
    };
    // Placed first, it pushes the totals and the button to the right edge.
    h->addStretch(1);
    total("txtTotImponibile", QStringLiteral("Tot. imponibile:"));
    auto *rateBox = new QWidget;
    auto *rateLine = new QHBoxLayout(rateBox);
    rateLine->setContentsMargins(0, 0, 0, 0);
    rateLine->setSpacing(2);
    // The rate is the one edit among these values. It is not in the header table, so addEdit
    // creates it and applyInputRules handles it separately.
    auto *rate = addEdit(QStringLiteral("txtPercIva"));
    FieldWidth::fit(rate, QStringLiteral("txtPercIva"));
    rate->setAlignment(Qt::AlignRight);
    rateLine->addWidget(rate);
    rateLine->addWidget(new QLabel(QStringLiteral("%")));
    cell(new QLabel(QStringLiteral("IVA:")), rateBox);
    total("txtTotImposta", QStringLiteral("Tot. imposta:"));
    total("txtTotIva", QStringLiteral("Tot. IVA inclusa:"));
    total("txtTotEsente", QStringLiteral("Tot. esente:"));
    auto [title, grand] = total("txtTotFattura", m_variant.totalCaption);
    QFont bold = grand->font();
    bold.setBold(true);
    // A 10 point font becomes 12 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    grand->setFont(bold);
    // addAmount measured the width in the normal font. The larger bold digits need more room, so
    // the width is measured again after the font is set.
    grand->setMinimumWidth(FieldWidth::valueWidth(grand, QStringLiteral("99999999,99")));
    QFont boldCaption = title->font();
    boldCaption.setBold(true);
    title->setFont(boldCaption);
    auto *calc = add(new QPushButton(QStringLiteral("Calcola")), QStringLiteral("cmdCalcola"));
    calc->setIcon(CommandBar::icon(QStringLiteral("cmdCalcola")));
    calc->setAutoDefault(false);
    addHint(calc, m_variant.hints.value(QStringLiteral("cmdCalcola")));
    calc->setToolTip(m_variant.hints.value(QStringLiteral("cmdCalcola")));
    // Aligned at the bottom, the button stands level with the values and not with their captions.
    h->addWidget(calc, 0, Qt::AlignBottom);
    return line;
}

// The note and the state flag, with the browse arrows at the right.
QWidget *DocumentEditor::buildBottom()
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("panFondo"));
    addBackground(line);
    auto *v = new QVBoxLayout(line);
    v->setContentsMargins(0, 0, 0, 0);
    auto *h = new QHBoxLayout;
    auto *note = new QLabel(QStringLiteral("NOTE:"));
    h->addWidget(note);
    // The note's column is not passed to addFieldRows by any block, so its edit is created
    // directly from the header table here and gets its caption beside it instead of above.
    QWidget *notes = addInput(QStringLiteral("txtNote"));
    note->setBuddy(notes);
    h->addWidget(notes, 1);
    // The caption varies with the document kind but the name does not, so subNuovoRecord can clear
    // the flag in every variant.
    auto *flag = add(new QCheckBox(m_variant.flagCaption), QStringLiteral("chkSaldata"));
    addHint(flag, m_variant.flagHint);
    h->addWidget(flag);
    h->addSpacing(12);
    // The browse box is added after the stretching note, which keeps it at the right edge.
    h->addWidget(buildBrowse());
    v->addLayout(h);
    return line;
}
