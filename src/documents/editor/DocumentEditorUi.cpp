// Building the document editor's window: every control named, the 30 rows generated from data.
#include "documents/editor/DocumentEditor.h"

#include "common/CardInput.h"
#include "common/CommandBar.h"
#include "common/FieldWidth.h"
#include "common/RowPager.h"
#include "documents/editor/DocumentFieldInput.h"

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
const QHash<QString, QString> &commandCaptions() {
    static const QHash<QString, QString> c{
        {"cmdNuovo", "Nuovo"},      {"cmdSalva", "Salva"},
        {"cmdTrova", "Trova"},      {"cmdSospese", "Sospese"},
        {"cmdImporta", "Importa"},  {"cmdAnteprima", "Anteprima"},
        {"cmdStampa", "Stampa"},    {"cmdPDF", "PDF"},
        {"cmdPrimo", "|<"},         {"cmdIndietro", "<"},
        {"cmdAvanti", ">"},         {"cmdUltimo", ">|"},
        {"cmdNumerazione", "Numerazione"},   {"cmdEsporta", "Esporta"},
        {"cmdRiepMensile", "Mese"}, {"cmdRiepTrimestrale", "Trimestre"},
        {"cmdRiepAnnuale", "Anno"}, {"cmdGuida", "Guida"},
        {"cmdEsci", "Esci"},        {"btnCancDitta", "x"},
        {"btnLogo", "Logo"},        {"btnIvaDitta", "?"},
        {"btnCodFiscDitta", "?"},   {"impCliente", "..."},
        {"btnIvaCliente", "?"},     {"btnCodFiscCliente", "?"},
        {"impOggi", "Oggi"}};
    return c;
}

QString nn(int n) { return QString::asprintf("%02d", n); }

} // namespace

template <class W> W *DocumentEditor::add(W *w, const QString &name) {
    w->setObjectName(name);
    m_controls.insert(name, w);
    return w;
}

QLineEdit *DocumentEditor::addEdit(const QString &name, int maxLength) {
    auto *e = add(new QLineEdit, name);
    e->setMaxLength(maxLength);
    return e;
}

QComboBox *DocumentEditor::addProvince(const QString &name) {
    auto *c = add(new QComboBox, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // typing is not limited to the list, nor completed from it
    c->addItems(CardInput::provinces());
    c->setCurrentIndex(-1);
    c->lineEdit()->setMaxLength(2);
    return c;
}

QWidget *DocumentEditor::addCommand(const QString &name, const QString &caption) {
    auto *b = add(new QToolButton, name);
    b->setText(caption.isEmpty() ? commandCaptions().value(name, name) : caption);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus where it was
    b->setCursor(Qt::PointingHandCursor);
    addHint(b, CommandBar::dress(b, m_variant.hints.value(name)));
    return b;
}

void DocumentEditor::addHint(QWidget *w, const QString &hint) {
    m_hints.insert(w, hint);
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void DocumentEditor::addBackground(QWidget *w) {
    m_backgrounds.append(w);
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void DocumentEditor::buildUi() {
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("panSfondo"));
    addBackground(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("panContenuto"));
    addBackground(content);
    outer->addWidget(content);

    for (const char *hidden : {"lblFile", "lblAnno", "lblInizio", "lblSolare"})
        add(new QLabel(central), QString::fromLatin1(hidden))->hide();

    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(4);
    v->addWidget(buildCommandBar());
    auto *header = new QHBoxLayout;
    header->addWidget(buildIssuer(), 3);
    header->addWidget(buildCustomer(), 3);
    header->addWidget(buildNumberBlock(), 2);
    v->addLayout(header);
    v->addWidget(buildPages());
    v->addWidget(buildTotals());
    v->addWidget(buildBottom());
    v->addStretch(1);
    setCentralWidget(central);
    m_input = new DocumentFieldInput(this);
    wireCommands();
}

bool DocumentEditor::isBrowse(const QString &name) {
    return name == QStringLiteral("lblPosizione") || name == QStringLiteral("cmdPrimo") ||
           name == QStringLiteral("cmdIndietro") || name == QStringLiteral("cmdAvanti") ||
           name == QStringLiteral("cmdUltimo");
}

// The commands in the order every card and editor shares; the browse arrows go to the bottom
// right, as on the cards.
QWidget *DocumentEditor::buildCommandBar() {
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("panComandi"));
    addBackground(bar);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    QStringList commands;
    for (const QString &name : m_variant.commandBar)
        if (!isBrowse(name))
            commands << name;
    for (const QString &name : CommandBar::ordered(commands))
        h->addWidget(addCommand(name));
    h->addStretch();
    return bar;
}

QWidget *DocumentEditor::buildBrowse() {
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("panBrowse"));
    addBackground(box);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    for (const QString &name : m_variant.commandBar) {
        if (!isBrowse(name))
            continue;
        if (name == QStringLiteral("lblPosizione")) {
            auto *pos = add(new QLabel, name);
            pos->setAlignment(Qt::AlignCenter);
            pos->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 8);
            pos->setStyleSheet(QStringLiteral("font-weight: bold;"));
            h->addWidget(pos);
        } else {
            auto *b = static_cast<QToolButton *>(addCommand(name));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly); // the arrow is the caption
            b->setMinimumWidth(0);
            h->addWidget(b);
        }
    }
    return box;
}

void DocumentEditor::addFieldRows(QBoxLayout *box, const QVector<HeaderField> &fields) {
    QHBoxLayout *line = nullptr;
    int current = -1;
    bool lineGrows = false;
    auto endLine = [&] {
        if (line && !lineGrows)
            line->addStretch(1); // fixed-width fields keep to the left
    };
    for (const auto &f : fields) {
        if (f.line != current) {
            endLine();
            current = f.line;
            lineGrows = false;
            line = new QHBoxLayout;
            line->setSpacing(6);
            box->addLayout(line);
        }
        const QString name = QString::fromLatin1(f.name);
        auto *cell = new QVBoxLayout;
        cell->setSpacing(1);
        auto *caption = new QLabel(QString::fromUtf8(f.caption));
        // The number's caption changes with the document kind; it is named like the others'.
        if (name == QStringLiteral("txtNumFatt"))
            caption->setObjectName(QStringLiteral("titNumFatt"));
        cell->addWidget(caption);
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        QWidget *w = name.startsWith(QStringLiteral("txtProv"))
                         ? static_cast<QWidget *>(addProvince(name))
                         : static_cast<QWidget *>(addEdit(name, f.max));
        caption->setBuddy(w);
        const bool grows = FieldWidth::fit(w, name);
        lineGrows = lineGrows || grows;
        row->addWidget(w, grows ? 1 : 0);
        if (f.button)
            row->addWidget(addCommand(QString::fromLatin1(f.button)));
        cell->addLayout(row);
        line->addLayout(cell, grows ? 1 : 0);
    }
    endLine();
}

QWidget *DocumentEditor::buildIssuer() {
    auto *box = add(new QGroupBox, QStringLiteral("panDitta"));
    addBackground(box);
    auto *v = new QVBoxLayout(box);
    v->setSpacing(2);
    addFieldRows(v, {{"txtDitta", "Ditta emittente:", "btnCancDitta", 50, 0},
                     {"txtViaDitta", "Via e numero civico:", nullptr, 50, 1},
                     {"txtCapDitta", "CAP:", nullptr, 12, 2},
                     {"txtCittaDitta", "Città:", nullptr, 50, 2},
                     {"txtProvDitta", "Prov.", "btnLogo", 2, 2},
                     {"txtIvaDitta", "Partita IVA:", "btnIvaDitta", 30, 3},
                     {"txtCodFiscDitta", "Codice fiscale:", "btnCodFiscDitta", 30, 3},
                     {"txtLibero01", "Campo libero 1:", nullptr, 50, 4},
                     {"txtLibero02", "Campo libero 2:", nullptr, 50, 5}});
    v->addStretch(1);
    return box;
}

QWidget *DocumentEditor::buildCustomer() {
    auto *box = add(new QGroupBox, QStringLiteral("panCliente"));
    addBackground(box);
    auto *v = new QVBoxLayout(box);
    v->setSpacing(2);
    addFieldRows(v, {{"txtCliente", "Cognome e nome o ragione sociale Cliente:", "impCliente", 50,
                      0},
                     {"txtViaCliente", "Via e numero civico:", nullptr, 50, 1},
                     {"txtCapCliente", "CAP:", nullptr, 12, 2},
                     {"txtCittaCliente", "Città:", nullptr, 50, 2},
                     {"txtProvCliente", "Prov.", nullptr, 2, 2},
                     {"txtIvaCliente", "Partita IVA:", "btnIvaCliente", 30, 3},
                     {"txtCodFiscCliente", "Codice fiscale:", "btnCodFiscCliente", 30, 3},
                     {"txtRiferimenti", "Riferimenti:", nullptr, 50, 4}});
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

QWidget *DocumentEditor::buildNumberBlock() {
    auto *box = add(new QGroupBox, QStringLiteral("panNumFattura"));
    addBackground(box);
    auto *v = new QVBoxLayout(box);
    v->setSpacing(2);
    const QByteArray numberCaption = m_variant.numberCaption.toUtf8();
    addFieldRows(v, {{"txtNumFatt", numberCaption.constData(), nullptr, 30, 0},
                     {"txtData", "Data emissione:", "impOggi", 20, 0},
                     {"txtPagamento", "Pagamento:", nullptr, 50, 1},
                     {"txtBanca", "Banca d'appoggio:", nullptr, 50, 2},
                     {"txtIban", "IBAN:", nullptr, 50, 3}});
    v->addStretch(1);
    edit(QStringLiteral("txtNumFatt"))->setAlignment(Qt::AlignCenter);
    edit(QStringLiteral("txtData"))->setAlignment(Qt::AlignCenter);
    return box;
}

QWidget *DocumentEditor::buildPages() {
    auto *stack = new QWidget;
    stack->setObjectName(QStringLiteral("panRighe"));
    addBackground(stack);
    auto *v = new QVBoxLayout(stack);
    v->setContentsMargins(0, 0, 0, 0);
    QList<QWidget *> pages;
    for (int p = 1; p <= 6; ++p)
        v->addWidget(pages.emplace_back(buildRowPage(p)));
    new RowPager(this, pages, [this](int page) { showPage(page + 1); });
    showPage(1);
    return stack;
}

QLabel *DocumentEditor::addAmount(const QString &name, const QString &widest) {
    auto *l = add(new QLabel(QStringLiteral("0,00")), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(2);
    l->setMinimumWidth(FieldWidth::valueWidth(l, widest));
    return l;
}

QWidget *DocumentEditor::buildRowPage(int page) {
    const QString letter = QString(QChar(u'A' + page - 1));
    auto *box = add(new QGroupBox, QStringLiteral("grpPage") + nn(page));
    addBackground(box);
    auto *g = new QGridLayout(box);
    g->setVerticalSpacing(2);
    g->addWidget(addCommand(QStringLiteral("imgIndietro_") + letter, QStringLiteral("<<")), 0, 0);
    g->addWidget(addCommand(QStringLiteral("imgAvanti_") + letter, QStringLiteral(">>")), 0, 9);
    const char *captions[] = {
        "Quant.", "Codice articolo:", "Descrizione:", "Prezzo:", "% Sc.", "Importo tot.", "Es."};
    for (int c = 0; c < 7; ++c)
        g->addWidget(new QLabel(QString::fromLatin1(captions[c])), 0, c + 2);
    for (int r = 5 * page - 4, line = 1; r <= 5 * page; ++r, ++line) {
        const QString n = nn(r);
        g->addWidget(add(new QLabel(QString::number(r) + u'.'), QStringLiteral("lblNum") + n), line,
                     0);
        addEdit(QStringLiteral("txtQuant") + n, 6)->setAlignment(Qt::AlignCenter);
        addEdit(QStringLiteral("txtCodice") + n, 20);
        addEdit(QStringLiteral("txtDesc") + n, 55);
        addEdit(QStringLiteral("txtPrezzo") + n, 10)->setAlignment(Qt::AlignRight);
        addEdit(QStringLiteral("txtPercSconto") + n, 6)->setAlignment(Qt::AlignCenter);
        addAmount(QStringLiteral("txtImporto") + n, QStringLiteral("9999999,99"));
        auto *es = add(new QCheckBox, QStringLiteral("chkEs") + n);
        addHint(es, QStringLiteral("Contrassegna come articolo esente da IVA."));
        int col = 2;
        for (const char *f : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto",
                              "txtImporto", "chkEs"}) {
            const QString name = QString::fromLatin1(f) + n;
            if (qobject_cast<QLineEdit *>(control(name)))
                FieldWidth::fit(control(name), name);
            g->addWidget(control(name), line, col++);
        }
        g->addWidget(addCommand(QStringLiteral("impMag") + n, QStringLiteral("...")), line, col);
        m_hints[control(QStringLiteral("impMag") + n)] =
            QStringLiteral("Importa i dati dell'articolo dal magazzino.");
    }
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 4); // the description takes most of the room
    return box;
}

// Totals as a line of framed, right-aligned values, each under its caption; the grand total
// stands out.
QWidget *DocumentEditor::buildTotals() {
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("panTotali"));
    addBackground(line);
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    auto cell = [&](QLabel *caption, QWidget *value) {
        auto *v = new QVBoxLayout;
        v->setSpacing(1);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->addWidget(caption);
        v->addWidget(value);
        h->addLayout(v);
    };
    auto total = [&](const char *name, const QString &caption) {
        auto *title = new QLabel(caption);
        if (qstrcmp(name, "txtTotFattura") == 0)
            title->setObjectName(QStringLiteral("titTotFattura"));
        QLabel *value = addAmount(QString::fromLatin1(name), QStringLiteral("99999999,99"));
        cell(title, value);
        return std::pair{title, value};
    };
    h->addStretch(1);
    total("txtTotImponibile", QStringLiteral("Tot. imponibile:"));
    auto *rateBox = new QWidget;
    auto *rateLine = new QHBoxLayout(rateBox);
    rateLine->setContentsMargins(0, 0, 0, 0);
    rateLine->setSpacing(2);
    auto *rate = addEdit(QStringLiteral("txtPercIva"), 10);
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
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    grand->setFont(bold);
    grand->setMinimumWidth(FieldWidth::valueWidth(grand, QStringLiteral("99999999,99")));
    QFont boldCaption = title->font();
    boldCaption.setBold(true);
    title->setFont(boldCaption);
    auto *calc = add(new QPushButton(QStringLiteral("Calcola")), QStringLiteral("cmdCalcola"));
    calc->setIcon(CommandBar::icon(QStringLiteral("cmdCalcola")));
    calc->setAutoDefault(false);
    addHint(calc, m_variant.hints.value(QStringLiteral("cmdCalcola")));
    calc->setToolTip(m_variant.hints.value(QStringLiteral("cmdCalcola")));
    h->addWidget(calc, 0, Qt::AlignBottom);
    return line;
}

// The note and the state flag, with the browse arrows at the right; the hint line below.
QWidget *DocumentEditor::buildBottom() {
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("panFondo"));
    addBackground(line);
    auto *v = new QVBoxLayout(line);
    v->setContentsMargins(0, 0, 0, 0);
    auto *h = new QHBoxLayout;
    auto *note = new QLabel(QStringLiteral("NOTE:"));
    h->addWidget(note);
    auto *notes = addEdit(QStringLiteral("txtNote"), 250);
    note->setBuddy(notes);
    h->addWidget(notes, 1);
    auto *flag = add(new QCheckBox(m_variant.flagCaption), QStringLiteral("chkSaldata"));
    addHint(flag, m_variant.flagHint);
    h->addWidget(flag);
    h->addSpacing(12);
    h->addWidget(buildBrowse());
    v->addLayout(h);
    m_panInfo = add(new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda...")),
                    QStringLiteral("panInfo"));
    m_panInfo->setFrameShape(QFrame::Panel);
    m_panInfo->setFrameShadow(QFrame::Sunken);
    v->addWidget(m_panInfo);
    return line;
}
