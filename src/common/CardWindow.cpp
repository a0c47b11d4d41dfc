#include "common/CardWindow.h"

#include "common/CardInput.h"
#include "common/FormBinder.h"
#include "common/Misc.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

const QString CardWindow::kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString CardWindow::kInserted =
    QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString CardWindow::kEmptyArchive =
    QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString CardWindow::kDuplicateRefused =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                   "questa è stata inserita in archivio.");
const QString CardWindow::kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");

namespace {

QString str(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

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

const char *const kAttachmentLabels[] = {"lblFile01", "lblDesc01", "lblFile02",
                                         "lblDesc02", "lblFile03", "lblDesc03"};

bool isHiddenLabel(const QString &control)
{
    return control.startsWith(QLatin1String("lbl")) || control.startsWith(QLatin1String("mem"));
}

// "txtCliente" -> "effCliente"
QString frameName(const QString &control) { return QStringLiteral("eff") + control.mid(3); }

} // namespace

CardWindow::CardWindow(const CardSpec &spec, QWidget *parent) : AreaWindow(parent), m_spec(spec)
{
    setWindowTitle(str(spec.title));
    setWindowState(Qt::WindowMaximized);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("pnlSfondo"));
    setCentralWidget(background);
    auto *main = new QVBoxLayout(background);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), background);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Sunken);

    auto *bar = new QFrame(background);
    bar->setObjectName(QStringLiteral("pnlComandi"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto *barLayout = new QHBoxLayout(bar);
    buildCommands(barLayout);
    main->addWidget(bar);
    main->addWidget(panInfo);

    auto *card = new QFrame(background);
    card->setObjectName(QStringLiteral("pnlScheda"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(card);
    buildFields(grid);
    main->addWidget(card, 1);

    main->addWidget(buildBrowseBar(), 0, Qt::AlignRight);
    buildHiddenLabels();

    for (QWidget *w : {background, static_cast<QWidget *>(bar), static_cast<QWidget *>(card)})
        CardInput::clearsHint(w, panInfo);
    for (const auto &[name, hint] : spec.hints)
        if (QWidget *w = control(str(name)))
            CardInput::hint(w, panInfo, str(hint));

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

void CardWindow::cmdFileClick()
{
    CardDialogs::attachments(this, str(m_spec.callerWord), attachmentTexts());
}

void CardWindow::cmdGuidaClick()
{
    CardDialogs::help(this, str(m_spec.helpTitle), str(m_spec.helpText));
}

// No check: an empty address still opens a bare "mailto:".
void CardWindow::btnEmailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + fieldText(QStringLiteral("txtEmail")) + u'"');
}

void CardWindow::btnCodFiscClick()
{
    CardDialogs::taxCodeCheck(this, fieldText(QStringLiteral("txtCodFisc")));
}

void CardWindow::btnPartitaIvaClick()
{
    CardDialogs::vatNumberCheck(this, fieldText(QStringLiteral("txtPartitaIva")));
}

void CardWindow::btnCartaClick()
{
    CardDialogs::cardNumberCheck(this, fieldText(QStringLiteral("txtCarta")));
}

void CardWindow::btnIbanClick()
{
    CardDialogs::ibanCheck(this, fieldText(QStringLiteral("txtIban")));
}

void CardWindow::buildCommands(QBoxLayout *bar)
{
    for (const CardCommand &c : m_spec.commands) {
        auto *button = new QToolButton(bar->parentWidget());
        button->setObjectName(str(c.name));
        button->setText(str(c.caption));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
        bar->addWidget(button);
        const QString hint = c.hint ? str(c.hint) : commonHints().value(button->objectName());
        CardInput::hint(button, panInfo, hint);
    }
    bar->addStretch(1);
}

void CardWindow::buildFields(QGridLayout *grid)
{
    QList<QWidget *> chain;
    QWidget *previous = nullptr;
    for (const CardField &f : m_spec.fields) {
        QWidget *w = buildField(f, grid);
        if (f.kind == CardFieldKind::Heading)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
        if (f.kind == CardFieldKind::Edit || f.kind == CardFieldKind::Province)
            chain << w;
        if (f.button) {
            QWidget *b = findChild<QWidget *>(str(f.button));
            setTabOrder(previous, b);
            previous = b;
        }
    }
    CardInput::enterChain(chain);
    m_first = chain.isEmpty() ? nullptr : chain.first();
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(grid->rowCount(), 1);
}

QWidget *CardWindow::buildField(const CardField &f, QGridLayout *grid)
{
    QWidget *card = grid->parentWidget();
    const QString name = str(f.control);
    const int row = f.row * 2;
    if (f.kind == CardFieldKind::Heading) {
        auto *heading = new QLabel(str(f.caption), card);
        heading->setObjectName(name);
        heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
        grid->addWidget(heading, row, f.column, 1, f.span);
        return heading;
    }
    QWidget *w = nullptr;
    if (f.kind == CardFieldKind::Check) {
        w = new QCheckBox(str(f.caption), card);
    } else if (f.kind == CardFieldKind::Button) {
        w = new QPushButton(str(f.caption), card);
    } else {
        auto *caption = new QLabel(str(f.caption), card);
        caption->setObjectName(QStringLiteral("lbl") + name.mid(3));
        grid->addWidget(caption, row, f.column, 1, f.span);
        const int fieldIndex = [&] {
            for (int i = 0; i < layout().fieldCount(); ++i)
                if (layout().fields().at(i).control == name)
                    return i;
            return -1;
        }();
        QLineEdit *line = nullptr;
        if (f.kind == CardFieldKind::Province) {
            auto *combo = new QComboBox(card);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->addItems(CardInput::provinces());
            combo->setCurrentIndex(-1);
            line = combo->lineEdit();
            w = combo;
        } else {
            line = new QLineEdit(card);
            w = line;
        }
        if (fieldIndex >= 0)
            line->setMaxLength(layout().capacity(fieldIndex));
        caption->setBuddy(w);
    }
    w->setObjectName(name);
    if (f.button) {
        auto *box = new QWidget(card);
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(3, 3, 3, 3);
        w->setParent(box);
        h->addWidget(w, 1);
        auto *b = new QPushButton(str(f.buttonCaption), box);
        b->setObjectName(str(f.button));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        h->addWidget(b);
        grid->addWidget(box, row + 1, f.column, 1, f.span);
    } else {
        grid->addWidget(w, row + 1, f.column, 1, f.span);
    }
    if (f.kind == CardFieldKind::Edit || f.kind == CardFieldKind::Province) {
        CardInput::apply(w, f.rules);
        CardInput::focusFrame(w, frameName(name));
    }
    for (QWidget *c : {w, f.button ? findChild<QWidget *>(str(f.button)) : nullptr}) {
        if (c && commonHints().contains(c->objectName()))
            CardInput::hint(c, panInfo, commonHints().value(c->objectName()));
    }
    return w;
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
        h->addWidget(b);
        CardInput::hint(b, panInfo, commonHints().value(b->objectName()));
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

QString CardWindow::archivePath() const { return ProgramFolder::file(layout().archiveName()); }

QWidget *CardWindow::control(const QString &name) const { return findChild<QWidget *>(name); }

QString CardWindow::fieldText(const QString &name) const
{
    return Text::trim(FormBinder::controlText(control(name)));
}

void CardWindow::setFieldText(const QString &name, const QString &text)
{
    if (QWidget *w = control(name))
        FormBinder::setControlText(w, text);
}

void CardWindow::clearCard()
{
    for (const CardField &f : m_spec.fields) {
        QWidget *w = control(str(f.control));
        if (auto *check = qobject_cast<QCheckBox *>(w))
            check->setChecked(false);
        else if (f.kind == CardFieldKind::Edit || f.kind == CardFieldKind::Province)
            FormBinder::setControlText(w, str(f.initial));
    }
    for (int i = 0; i < layout().fieldCount(); ++i)
        if (isHiddenLabel(layout().fields().at(i).control))
            setFieldText(layout().fields().at(i).control, QString());
    lblPosizione->clear();
    if (m_first)
        m_first->setFocus();
}

void CardWindow::loadRecord(const Record &rec) { FormBinder::load(rec, this); }

void CardWindow::storeRecord(Record &rec) const
{
    FormBinder::store(const_cast<CardWindow *>(this), rec);
}

void CardWindow::clearForDuplicate()
{
    for (const char *name : kAttachmentLabels)
        setFieldText(str(name), QString());
}

CardDialogs::Texts CardWindow::attachmentTexts() const
{
    CardDialogs::Texts texts;
    for (const char *name : kAttachmentLabels)
        texts.append({QStringLiteral("txt") + str(name).mid(3), fieldText(str(name))});
    return texts;
}

bool CardWindow::require(const QString &name, const QString &warning)
{
    if (!fieldText(name).isEmpty())
        return true;
    Msg::warning(warning);
    if (QWidget *w = control(name))
        w->setFocus();
    return false;
}

void CardWindow::guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &) {
        archiveFailure();
    } catch (...) {
        archiveFailure();
    }
}

void CardWindow::onClick(const QString &name, std::function<void()> command)
{
    auto *button = qobject_cast<QAbstractButton *>(control(name));
    if (!button)
        return;
    connect(button, &QAbstractButton::clicked, this,
            [this, command = std::move(command)] { guarded(command); });
}

void CardWindow::archiveFailure()
{
    if (m_failureKind == MsgKind::Warning)
        Msg::warning(kArchiveMessage);
    else
        Msg::error(kArchiveMessage);
}

void CardWindow::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    if (!event->spontaneous())
        clearCard();
}

void CardWindow::cmdNuovoClick() { clearCard(); }

void CardWindow::cmdSalvaClick()
{
    if (!checkSave())
        return;
    Record rec(layout());
    storeRecord(rec);
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure();
    const QString shown = Text::trim(lblPosizione->text());
    int number = 0;
    if (!shown.isEmpty()) {
        bool ok = false;
        number = shown.toInt(&ok);
        if (!ok || !file.write(number, rec))
            return archiveFailure();
    } else {
        number = file.append(rec);
        if (number == 0)
            return archiveFailure();
    }
    file.close();
    lblPosizione->setText(QString::number(number));
    Msg::information(shown.isEmpty() ? kInserted : kSaved);
}

void CardWindow::cmdDuplicaClick()
{
    if (Text::trim(lblPosizione->text()).isEmpty()) {
        Msg::warning(duplicateRefusal());
        return;
    }
    clearForDuplicate();
    lblPosizione->clear();
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure();
    if (m_first)
        m_first->setFocus();
    file.close();
    Msg::information(kDuplicateReady);
}

void CardWindow::cmdPrimoClick() { browse(Browse::First); }
void CardWindow::cmdIndietroClick() { browse(Browse::Previous); }
void CardWindow::cmdAvantiClick() { browse(Browse::Next); }
void CardWindow::cmdUltimoClick() { browse(Browse::Last); }

bool CardWindow::loadNumber(RecordFile &file, int number)
{
    Record rec(layout());
    if (!file.read(number, rec))
        return false;
    file.close();
    loadRecord(rec);
    lblPosizione->setText(QString::number(number));
    return true;
}

// The shown number stays in lblPosizione alone: an empty label is a new card and counts as
// 0, and the label changes only once a record has been read.
void CardWindow::browse(Browse how)
{
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure();
    const QString shown = Text::trim(lblPosizione->text());
    if (how == Browse::Previous && shown == QLatin1String("1"))
        return; // already on the first record
    const int count = file.count();
    if (count == 0) {
        file.close();
        Msg::information(kEmptyArchive);
        return;
    }
    bool ok = true;
    const int p = shown.isEmpty() ? 0 : shown.toInt(&ok);
    if (!ok)
        return archiveFailure();
    int number = 0;
    switch (how) {
    case Browse::First:
        number = 1;
        break;
    case Browse::Last:
        number = count;
        break;
    case Browse::Previous:
        number = p == 0 ? 1 : p - 1;
        break;
    case Browse::Next:
        if (p >= count)
            return; // already on the last record
        number = p + 1;
        break;
    }
    if (!loadNumber(file, number))
        archiveFailure();
}
