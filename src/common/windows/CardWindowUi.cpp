#include "common/windows/CardWindow.h"

#include "common/core/Caption.h"
#include "common/kit/CardInput.h"
#include "common/kit/CommandBar.h"
#include "common/kit/Controls.h"
#include "common/kit/FieldWidth.h"
#include "common/kit/FormBinder.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// Building a card from its table, and clearing it.

namespace {

QString str(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

bool isBrowseArrow(const QString &name)
{
    return name == QLatin1String("cmdPrimo") || name == QLatin1String("cmdIndietro") ||
           name == QLatin1String("cmdAvanti") || name == QLatin1String("cmdUltimo");
}

// The hints the same command or button gives on every card.
const QHash<QString, QString> &commonHints()
{
    static const QHash<QString, QString> hints{
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda "
                       "duplicando i dati correnti."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"btnIban", "Controlla l'IBAN."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
    };
    return hints;
}

bool isFixed(const QWidget *w) { return w->minimumWidth() == w->maximumWidth(); }

bool isHiddenLabel(const QString &control)
{
    return control.startsWith(QLatin1String("lbl")) || control.startsWith(QLatin1String("mem"));
}

// "txtCliente" -> "effCliente"
QString frameName(const QString &control) { return QStringLiteral("eff") + control.mid(3); }

// Added to the layout's spacing on either side between two fields of a band: wider than
// between a caption and its field, so that each caption reads with its own field.
constexpr int kBandGap = 6;

// The push button at the right of a field's edit, in `box`; nullptr when it has none.
QWidget *sideButton(const CardField &f, QWidget *box)
{
    if (!f.button)
        return nullptr;
    if (Controls::isStampCaption(str(f.buttonCaption)))
        return Controls::stampButton(box, str(f.button), str(f.buttonCaption));
    auto *button = new QPushButton(str(f.buttonCaption), box);
    button->setObjectName(str(f.button));
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(str(f.buttonCaption)) + 24);
    return button;
}

} // namespace

CardWindow::CardWindow(const CardSpec &spec, QWidget *parent) : AreaWindow(parent), m_spec(spec)
{
    setWindowTitle(Caption::of(str(spec.title)));
    setWindowState(Qt::WindowMaximized);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("pnlSfondo"));
    setCentralWidget(background);
    auto *main = new QVBoxLayout(background);
    main->setContentsMargins(4, 4, 4, 4);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), background);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Sunken);

    auto *bar = new QFrame(background);
    bar->setObjectName(QStringLiteral("pnlComandi"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto *barLayout = new QHBoxLayout(bar);
    // A card with many commands still fits the small screen: the buttons sit close together.
    barLayout->setContentsMargins(4, 2, 4, 2);
    barLayout->setSpacing(2);
    buildCommands(barLayout);
    main->addWidget(bar);

    auto *card = new QFrame(background);
    card->setObjectName(QStringLiteral("pnlScheda"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(card);
    m_grid = grid;
    grid->setVerticalSpacing(3);
    buildFields(grid);
    main->addWidget(card, 1);

    main->addWidget(buildBrowseBar(), 0, Qt::AlignRight);
    main->addWidget(panInfo); // the hint line closes every card and editor at the bottom
    buildHiddenLabels();

    for (QWidget *w : {background, static_cast<QWidget *>(bar), static_cast<QWidget *>(card)})
        CardInput::clearsHint(w, panInfo);
    for (const auto &[name, hint] : spec.hints)
        if (QWidget *w = control(str(name)); w && !isBrowseArrow(str(name))) {
            CardInput::hint(w, panInfo, str(hint));
            w->setToolTip(str(hint)); // a button with a short caption says what it does
        }

    m_shown = std::make_unique<ShownRecord>(ShownRecord::Window{
        this, spec.layout, lblPosizione, [this] { return archivePath(); },
        [this](const Record &rec) { loadRecord(rec); },
        [this] {
            Record rec(layout());
            storeRecord(rec);
            return rec;
        },
        [this](const QString &command, const QString &error) { archiveFailure(command, error); },
        [this](ArchiveCursor::Outcome outcome) {
            Msg::information(
                message(outcome == ArchiveCursor::Outcome::Inserted ? CardMessage::Inserted
                        : outcome == ArchiveCursor::Outcome::Saved  ? CardMessage::Saved
                                                                    : CardMessage::EmptyArchive));
        },
        [this](Record &rec) { settleRecord(rec); }});

    onClick(QStringLiteral("cmdNuovo"), [this] { cmdNuovoClick(); });
    onClick(QStringLiteral("cmdSalva"), [this] { cmdSalvaClick(); });
    onClick(QStringLiteral("cmdDuplica"), [this] { cmdDuplicaClick(); });
    onClick(QStringLiteral("cmdPrimo"), [this] { cmdPrimoClick(); });
    onClick(QStringLiteral("cmdIndietro"), [this] { cmdIndietroClick(); });
    onClick(QStringLiteral("cmdAvanti"), [this] { cmdAvantiClick(); });
    onClick(QStringLiteral("cmdUltimo"), [this] { cmdUltimoClick(); });
    onClick(QStringLiteral("cmdEsci"), [this] { close(); });
    onClick(QStringLiteral("cmdFile"), [this] { cmdFileClick(); });
    onClick(QStringLiteral("cmdGuida"), [this] { cmdGuidaClick(); });
    onClick(QStringLiteral("btnEmail"), [this] { btnEmailClick(); });
    onClick(QStringLiteral("btnCodFisc"), [this] { btnCodFiscClick(); });
    onClick(QStringLiteral("btnPartitaIva"), [this] { btnPartitaIvaClick(); });
    onClick(QStringLiteral("btnCarta"), [this] { btnCartaClick(); });
    onClick(QStringLiteral("btnIban"), [this] { btnIbanClick(); });
}

CardWindow::~CardWindow() = default;

void CardWindow::buildCommands(QBoxLayout *bar)
{
    QStringList names;
    for (const CardCommand &c : m_spec.commands)
        names << str(c.name);
    names = CommandBar::ordered(names);
    for (const QString &name : names) {
        const CardCommand &c = *std::find_if(m_spec.commands.begin(), m_spec.commands.end(),
                                             [&](const CardCommand &c) { return name == c.name; });
        auto *button = new QToolButton(bar->parentWidget());
        button->setObjectName(name);
        button->setText(str(c.caption));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
        bar->addWidget(button);
        const QString hint = c.hint ? str(c.hint) : commonHints().value(button->objectName());
        CardInput::hint(button, panInfo, CommandBar::dress(button, hint));
    }
    bar->addStretch(1);
}

// Tab goes in reading order, each button beside an edit right after its edit.
void CardWindow::buildFields(QGridLayout *grid)
{
    QHash<QWidget *, QWidget *> sideButtons;                 // edit -> its button
    QList<std::pair<std::pair<int, int>, QWidget *>> placed; // (row, column) of each control
    for (const CardField &f : m_spec.fields) {
        QWidget *w = buildField(f, grid);
        if (f.kind == CardFieldKind::Heading)
            continue;
        placed.append({{f.row, f.column}, w});
        if (f.button)
            sideButtons.insert(w, findChild<QWidget *>(str(f.button)));
    }
    // Tab goes in reading order, row by row; Enter keeps the table's ring.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QWidget *> order;
    for (const auto &p : placed) {
        order << p.second;
        if (QWidget *button = sideButtons.value(p.second))
            order << button;
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    buildEnterRing();
    alignBands();
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(grid->rowCount(), 1);
}

// Enter in each edit goes to the next edit of the table, or where the field says; from the
// last edit it goes round to the first, which is the card's first field.
void CardWindow::buildEnterRing()
{
    m_first =
        CardFields::enterRing(m_spec.fields, [this](const QString &name) { return control(name); });
}

QWidget *CardWindow::buildField(const CardField &f, QGridLayout *grid)
{
    QWidget *card = grid->parentWidget();
    const QString name = str(f.control);
    QWidget *w = nullptr;
    switch (f.kind) {
    case CardFieldKind::Heading: {
        auto *heading = new QLabel(str(f.caption), card);
        heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
        w = heading;
        break;
    }
    case CardFieldKind::Check:
        w = new QCheckBox(str(f.caption), card);
        break;
    case CardFieldKind::Button:
        w = new QPushButton(str(f.caption), card);
        break;
    case CardFieldKind::Edit:
    case CardFieldKind::Province:
    case CardFieldKind::Combo:
    case CardFieldKind::List:
        w = buildEdit(f, grid);
        CardInput::apply(w, f.rules);
        CardInput::focusFrame(w, frameName(name));
        break;
    }
    w->setObjectName(name);
    placeField(f, w, grid);
    return w;
}

// The caption over the edit, and the edit holding at most its field's capacity.
QWidget *CardWindow::buildEdit(const CardField &f, QGridLayout *grid)
{
    QWidget *card = grid->parentWidget();
    const QString name = str(f.control);
    auto *caption = new QLabel(str(f.caption), card);
    caption->setObjectName(QStringLiteral("lbl") + name.mid(3));
    if (!f.band)
        grid->addWidget(caption, f.row * 2, f.column, 1, f.span);
    QWidget *w = CardFields::makeInput(f, layout(), card);
    caption->setBuddy(w);
    // free text spanning several columns shows a whole name or address
    FieldWidth::fit(w, name, f.span > 1 ? 35 : 20);
    return w;
}

// Puts the control under its caption (or, in a band, after it), with its push button at its
// right when it has one.
void CardWindow::placeField(const CardField &f, QWidget *w, QGridLayout *grid)
{
    const int row = f.kind == CardFieldKind::Heading ? f.row * 2 : f.row * 2 + 1;
    QWidget *button = nullptr;
    if (f.band) {
        button = placeInBand(f, w, grid);
    } else if (f.button) {
        auto *box = new QWidget(grid->parentWidget());
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(3, 3, 3, 3); // room for the focus frame
        w->setParent(box);
        h->addWidget(w, 1);
        button = sideButton(f, box);
        if (button)
            h->addWidget(button);
        if (isFixed(w))
            h->addStretch(1);
        grid->addWidget(box, row, f.column, 1, f.span);
    } else {
        grid->addWidget(w, row, f.column, 1, f.span, isFixed(w) ? Qt::AlignLeft : Qt::Alignment());
    }
    for (QWidget *c : {w, button})
        if (c && commonHints().contains(c->objectName())) {
            CardInput::hint(c, panInfo, commonHints().value(c->objectName()));
            c->setToolTip(commonHints().value(c->objectName()));
        }
}

// A band row: caption, control and button after the controls already in the band. The band is
// a layout only: its controls stay children of the card, so their focus frames show whole as in
// any other row of the grid.
QWidget *CardWindow::placeInBand(const CardField &f, QWidget *w, QGridLayout *grid)
{
    QWidget *card = grid->parentWidget();
    QHBoxLayout *band = m_bands.value(f.row);
    if (band) {
        band->addSpacing(kBandGap);
    } else {
        band = new QHBoxLayout;
        band->setContentsMargins(0, 0, 0, 0);
        // as far apart as the grid's columns (a nested layout would take the style's spacing
        // between a label and an edit, none)
        band->setSpacing(grid->horizontalSpacing() >= 0 ? grid->horizontalSpacing() : 6);
        grid->addLayout(band, f.row * 2 + 1, 0, 1, -1);
        m_bands.insert(f.row, band);
    }
    if (CardFields::isInput(f.kind))
        band->addWidget(card->findChild<QLabel *>(QStringLiteral("lbl") + str(f.control).mid(3),
                                                  Qt::FindDirectChildrenOnly));
    // A command button keeps its own width: the room goes to the fields.
    const bool keepsWidth = isFixed(w) || f.kind == CardFieldKind::Button;
    band->addWidget(w, keepsWidth ? 0 : std::max(1, f.span));
    QWidget *button = sideButton(f, card);
    if (button)
        band->addWidget(button);
    return button;
}

// Consecutive band rows start their fields at one x: their first captions take the width of
// the widest; a band whose controls all keep their width keeps them at its left.
void CardWindow::alignBands()
{
    QList<int> rows = m_bands.keys();
    std::sort(rows.begin(), rows.end());
    auto firstCaption = [this](int row) {
        return qobject_cast<QLabel *>(m_bands.value(row)->itemAt(0)->widget());
    };
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i + 1;
        while (end < rows.size() && rows.at(end) == rows.at(end - 1) + 1)
            ++end;
        int widest = 0;
        for (qsizetype r = i; r < end; ++r)
            if (QLabel *caption = firstCaption(rows.at(r)))
                widest = std::max(widest, caption->sizeHint().width());
        for (qsizetype r = i; r < end; ++r)
            if (QLabel *caption = firstCaption(rows.at(r)))
                caption->setMinimumWidth(widest);
        i = end;
    }
    for (QHBoxLayout *band : std::as_const(m_bands)) {
        bool grows = false;
        for (int k = 0; k < band->count(); ++k)
            grows = grows || band->stretch(k) > 0;
        if (!grows)
            band->addStretch(1);
    }
}

QWidget *CardWindow::buildBrowseBar()
{
    auto *box = new QFrame(centralWidget());
    box->setObjectName(QStringLiteral("shpRecord"));
    box->setFrameShape(QFrame::StyledPanel);
    auto *h = new QHBoxLayout(box);
    auto arrow = [&](const char *name, const char *caption) {
        auto *b = new QToolButton(box);
        b->setObjectName(str(name));
        b->setText(str(caption));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoRaise(true);
        h->addWidget(b);
        QString hint = commonHints().value(b->objectName());
        for (const auto &[own, text] : m_spec.hints)
            if (b->objectName() == QLatin1String(own))
                hint = str(text);
        CardInput::hint(b, panInfo, CommandBar::dress(b, hint));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly); // the arrow is the caption
        b->setMinimumWidth(0);
    };
    arrow("cmdPrimo", "|<");
    arrow("cmdIndietro", "<");
    lblPosizione = new QLabel(box);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(60);
    lblPosizione->setStyleSheet(QStringLiteral("font-weight: bold;"));
    h->addWidget(lblPosizione);
    arrow("cmdAvanti", ">");
    arrow("cmdUltimo", ">|");
    CardInput::clearsHint(box, panInfo);
    return box;
}

void CardWindow::buildHiddenLabels()
{
    for (int i = 0; i < layout().fieldCount(); ++i) {
        const QString name = layout().fields().at(i).control;
        if (!isHiddenLabel(name) || control(name))
            continue;
        auto *label = new QLabel(centralWidget());
        label->setObjectName(name);
        label->hide();
    }
}

void CardWindow::clearCard()
{
    for (const CardField &f : m_spec.fields) {
        if (SettingsBlock::holds(m_spec.settings, str(f.control)))
            continue; // kept in the settings file, not in the record
        QWidget *w = control(str(f.control));
        if (auto *check = qobject_cast<QCheckBox *>(w))
            check->setChecked(false);
        else if (CardFields::isInput(f.kind))
            FormBinder::setControlText(w, str(f.initial));
    }
    for (int i = 0; i < layout().fieldCount(); ++i)
        if (isHiddenLabel(layout().fields().at(i).control))
            setFieldText(layout().fields().at(i).control, QString());
    lblPosizione->clear();
    if (m_first)
        m_first->setFocus();
}
