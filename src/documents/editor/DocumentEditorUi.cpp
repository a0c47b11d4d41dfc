// Building the document editor's window: every control named, the 30 rows generated from data.
#include "documents/editor/DocumentEditor.h"

#include "common/CardInput.h"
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

// Captions of the command bar: the commands show words.
const QHash<QString, QString> &commandCaptions() {
    static const QHash<QString, QString> c{
        {"cmdNuovo", "Nuovo"},      {"cmdSalva", "Salva"},
        {"cmdTrova", "Trova"},      {"cmdSospese", "Sospese"},
        {"cmdImporta", "Importa"},  {"cmdAnteprima", "Anteprima"},
        {"cmdStampa", "Stampa"},    {"cmdPDF", "PDF"},
        {"cmdPrimo", "|<"},         {"cmdIndietro", "<"},
        {"cmdAvanti", ">"},         {"cmdUltimo", ">|"},
        {"cmdNumerazione", "N."},   {"cmdEsporta", "Esporta"},
        {"cmdRiepMensile", "Mese"}, {"cmdRiepTrimestrale", "Trimestre"},
        {"cmdRiepAnnuale", "Anno"}, {"cmdGuida", "?"},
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
    c->setMaximumWidth(70);
    return c;
}

QWidget *DocumentEditor::addCommand(const QString &name, const QString &caption) {
    auto *b = add(new QToolButton, name);
    b->setText(caption.isEmpty() ? commandCaptions().value(name, name) : caption);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus); // a click leaves the focus (and its text) where it was
    b->setCursor(Qt::PointingHandCursor);
    addHint(b, m_variant.hints.value(name));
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
    auto *outer = new QHBoxLayout(central);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("panContenuto"));
    content->setMinimumSize(995, 692);
    addBackground(content);
    outer->addStretch();
    outer->addWidget(content);
    outer->addStretch();

    for (const char *hidden : {"lblFile", "lblAnno", "lblInizio", "lblSolare"})
        add(new QLabel(central), QString::fromLatin1(hidden))->hide();

    auto *v = new QVBoxLayout(content);
    v->addWidget(buildCommandBar());
    auto *header = new QHBoxLayout;
    header->addWidget(buildIssuer());
    header->addWidget(buildCustomer());
    header->addWidget(buildNumberBlock());
    v->addLayout(header);
    v->addWidget(buildPages());
    v->addWidget(buildTotals());
    v->addWidget(buildBottom());
    setCentralWidget(central);
    m_input = new DocumentFieldInput(this);
    wireCommands();
}

QWidget *DocumentEditor::buildCommandBar() {
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("panComandi"));
    addBackground(bar);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    for (const QString &name : m_variant.commandBar) {
        if (name == QStringLiteral("lblPosizione")) {
            auto *pos = add(new QLabel, name);
            pos->setAlignment(Qt::AlignCenter);
            pos->setMinimumWidth(50);
            h->addWidget(pos);
        } else {
            h->addWidget(addCommand(name));
        }
    }
    h->addStretch();
    return bar;
}

int DocumentEditor::addFieldRows(QGridLayout *g, const QVector<HeaderField> &fields) {
    int r = 0;
    for (const auto &f : fields) {
        const QString name = QString::fromLatin1(f.name);
        auto *caption = new QLabel(QString::fromUtf8(f.caption));
        // The number's caption changes with the document kind; it is named like the others'.
        if (name == QStringLiteral("txtNumFatt"))
            caption->setObjectName(QStringLiteral("titNumFatt"));
        g->addWidget(caption, r, 0);
        if (name.startsWith(QStringLiteral("txtProv")))
            g->addWidget(addProvince(name), r, 1);
        else
            g->addWidget(addEdit(name, f.max), r, 1);
        if (f.button)
            g->addWidget(addCommand(QString::fromLatin1(f.button)), r, 2);
        ++r;
    }
    return r;
}

QWidget *DocumentEditor::buildIssuer() {
    auto *box = add(new QGroupBox, QStringLiteral("panDitta"));
    addBackground(box);
    addFieldRows(new QGridLayout(box),
                 {{"txtDitta", "Ditta emittente:", "btnCancDitta", 50},
                  {"txtViaDitta", "Via e numero civico:", nullptr, 50},
                  {"txtCapDitta", "CAP:", nullptr, 12},
                  {"txtCittaDitta", "Città:", nullptr, 50},
                  {"txtProvDitta", "Prov.", "btnLogo", 2},
                  {"txtIvaDitta", "Partita IVA:", "btnIvaDitta", 30},
                  {"txtCodFiscDitta", "Codice fiscale:", "btnCodFiscDitta", 30},
                  {"txtLibero01", "Campo libero 1:", nullptr, 50},
                  {"txtLibero02", "Campo libero 2:", nullptr, 50}});
    return box;
}

QWidget *DocumentEditor::buildCustomer() {
    auto *box = add(new QGroupBox, QStringLiteral("panCliente"));
    addBackground(box);
    auto *g = new QGridLayout(box);
    const int r = addFieldRows(
        g, {{"txtCliente", "Cognome e nome o ragione sociale Cliente:", "impCliente", 50},
            {"txtViaCliente", "Via e numero civico:", nullptr, 50},
            {"txtCapCliente", "CAP:", nullptr, 12},
            {"txtCittaCliente", "Città:", nullptr, 50},
            {"txtProvCliente", "Prov.", nullptr, 2},
            {"txtIvaCliente", "Partita IVA:", "btnIvaCliente", 30},
            {"txtCodFiscCliente", "Codice fiscale:", "btnCodFiscCliente", 30},
            {"txtRiferimenti", "Riferimenti:", nullptr, 50}});
    auto *more = add(new QPushButton(m_variant.transportCaption), m_variant.transportCommand);
    addHint(more, m_variant.hints.value(m_variant.transportCommand));
    g->addWidget(more, r, 1);
    // The transport fields of the record, edited only through the transport-data dialog.
    for (const FieldDef &f : m_variant.layout->fields())
        if (f.control.startsWith(QStringLiteral("mem")))
            add(new QLabel(box), f.control)->hide();
    return box;
}

QWidget *DocumentEditor::buildNumberBlock() {
    auto *box = add(new QGroupBox, QStringLiteral("panNumFattura"));
    addBackground(box);
    const QByteArray numberCaption = m_variant.numberCaption.toUtf8();
    addFieldRows(new QGridLayout(box), {{"txtNumFatt", numberCaption.constData(), nullptr, 30},
                                        {"txtData", "Data emissione:", "impOggi", 20},
                                        {"txtPagamento", "Pagamento:", nullptr, 50},
                                        {"txtBanca", "Banca d'appoggio:", nullptr, 50},
                                        {"txtIban", "IBAN:", nullptr, 50}});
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
    for (int p = 1; p <= 6; ++p)
        v->addWidget(buildRowPage(p));
    showPage(1);
    return stack;
}

QWidget *DocumentEditor::buildRowPage(int page) {
    const QString letter = QString(QChar(u'A' + page - 1));
    auto *box = add(new QGroupBox, QStringLiteral("grpPage") + nn(page));
    addBackground(box);
    auto *g = new QGridLayout(box);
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
        auto *amount = add(new QLabel(QStringLiteral("0,00")), QStringLiteral("txtImporto") + n);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setMinimumWidth(90);
        auto *es = add(new QCheckBox, QStringLiteral("chkEs") + n);
        addHint(es, QStringLiteral("Contrassegna come articolo esente da IVA."));
        int col = 2;
        for (const char *f : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto",
                              "txtImporto", "chkEs"})
            g->addWidget(control(QString::fromLatin1(f) + n), line, col++);
        g->addWidget(addCommand(QStringLiteral("impMag") + n, QStringLiteral("...")), line, col);
        m_hints[control(QStringLiteral("impMag") + n)] =
            QStringLiteral("Importa i dati dell'articolo dal magazzino.");
    }
    g->setColumnStretch(4, 3);
    return box;
}

QWidget *DocumentEditor::buildTotals() {
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("panTotali"));
    addBackground(line);
    auto *h = new QHBoxLayout(line);
    auto total = [&](const char *name, const QString &caption) {
        auto *title = new QLabel(caption);
        title->setMinimumWidth(title->sizeHint().width());
        if (qstrcmp(name, "txtTotFattura") == 0)
            title->setObjectName(QStringLiteral("titTotFattura"));
        h->addWidget(title);
        auto *l = add(new QLabel(QStringLiteral("0,00")), QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
        h->addWidget(l);
    };
    total("txtTotImponibile", QStringLiteral("Tot. imponibile:"));
    h->addWidget(new QLabel(QStringLiteral("IVA:")));
    auto *rate = addEdit(QStringLiteral("txtPercIva"), 10);
    rate->setMaximumWidth(60);
    h->addWidget(rate);
    h->addWidget(new QLabel(QStringLiteral("%")));
    total("txtTotImposta", QStringLiteral("Tot. imposta:"));
    total("txtTotIva", QStringLiteral("Tot. IVA inclusa:"));
    total("txtTotEsente", QStringLiteral("Tot. esente:"));
    total("txtTotFattura", m_variant.totalCaption);
    auto *calc = add(new QPushButton(QStringLiteral("Calcola")), QStringLiteral("cmdCalcola"));
    addHint(calc, m_variant.hints.value(QStringLiteral("cmdCalcola")));
    h->addWidget(calc);
    return line;
}

QWidget *DocumentEditor::buildBottom() {
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("panFondo"));
    addBackground(line);
    auto *h = new QHBoxLayout(line);
    m_panInfo = add(new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda...")),
                    QStringLiteral("panInfo"));
    m_panInfo->setMinimumWidth(330);
    m_panInfo->setFixedHeight(24);
    m_panInfo->setFrameShape(QFrame::Panel);
    m_panInfo->setFrameShadow(QFrame::Sunken);
    h->addWidget(m_panInfo);
    h->addWidget(new QLabel(QStringLiteral("NOTE:")));
    h->addWidget(addEdit(QStringLiteral("txtNote"), 250), 1);
    auto *flag = add(new QCheckBox(m_variant.flagCaption), QStringLiteral("chkSaldata"));
    addHint(flag, m_variant.flagHint);
    h->addWidget(flag);
    return line;
}
