/*
 * Asks for a year, an optional customer and serial number and a period, then opens the income
 * summary for them. The constructor builds the filter group, the period group and the button, and
 * only then connects keys, tab order and clean-up of the fields, since those steps need all the
 * controls. The year field feeds both ends of the period through copyYear, so the period cannot
 * span two years. A click on the button has the request checked, builds and fills the summary, and
 * shows it only if the filling succeeds; a waiting notice stays visible meanwhile.
 */
#include "worksheets/TfrmMenuRiepCosti.h"

#include "common/core/FailureLog.h"
#include "common/core/Text.h"
#include "common/dialogs/CardDialogs.h"
#include "common/dialogs/YearChooser.h"
#include "common/kit/CardInput.h"
#include "common/kit/KeyNavigation.h"
#include "common/seams/Clock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "contacts/TfrmTrovaClienti.h"
#include "worksheets/IncomeSummary.h"
#include "worksheets/TfrmRiepCosti.h"
#include "worksheets/WorkSheetArchive.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The parent owns the label. A label without a name is left unnamed, and wrapping is switched on
// for each one, which is why the window's height depends on its width.
QLabel *text(QWidget *parent, const QString &t, const char *name = nullptr, bool bold = false)
{
    auto *l = new QLabel(t, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    if (bold)
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

QLineEdit *edit(QWidget *parent, const char *name, int maxLength, int chars)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    // The width is half that of `chars` capital Ms plus 24 pixels, a rough average for mixed text.
    // It is separate from the length limit: the customer field is sized for 36 characters but
    // accepts 50.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(chars, u'M')) / 2 + 24);
    return e;
}

QComboBox *combo(QWidget *parent, const char *name, const QStringList &items, int maxLength)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    // Must come before lineEdit() is used below, because a combo that is not editable has no line
    // edit. NoInsert keeps typed text out of the list, and removing the completer stops it from
    // being completed while typing.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->addItems(items);
    // Adding items to an empty combo selects the first one; without this the period would open on
    // "01" or "Gennaio" instead of blank.
    c->setCurrentIndex(-1);
    c->lineEdit()->setMaxLength(maxLength);
    return c;
}

QStringList days()
{
    QStringList out;
    // Two digits, "01" to "31", the only form that normalisedDay keeps.
    for (int d = 1; d <= 31; ++d)
        out << QStringLiteral("%1").arg(d, 2, 10, QChar(u'0'));
    return out;
}

// The combo's text stays when `rule` keeps it and empties when it does not, whenever the focus
// leaves the combo (a menu opened on it, or another program, is not leaving it).
void normaliseOnLeave(QComboBox *c, QString (*rule)(const QString &))
{
    // The rule's answer serves only as yes or no; what stays in the field is the text as typed,
    // not the rule's own version of it.
    CardInput::normaliseOnLeave(c->lineEdit(), [rule](const QString &text) {
        return rule(text).isEmpty() ? QString() : text;
    });
}

} // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepCosti"));
    KeyNavigation::closeOnEscape(this);
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo Schede di Lavoro"));
    auto *background = new QWidget(this);
    // Set before the groups are built, because buildFilters and buildPeriod take centralWidget()
    // as the parent of their boxes.
    setCentralWidget(background);
    auto *v = new QVBoxLayout(background);
    v->addWidget(text(background,
                      QStringLiteral("E' possibile visualizzare il riepilogo per intervallo di "
                                     "tempo delle Schede di Lavoro emesse per ciascun Cliente o "
                                     "impianto."),
                      "lblRigo01", true));
    v->addWidget(text(background,
                      QStringLiteral("Compilare i campi sottostanti e premere il pulsante "
                                     "Visualizza riepilogo."),
                      "lblRigo02"));
    v->addWidget(buildFilters());
    v->addWidget(buildPeriod());
    lblAttendere = text(background, QStringLiteral("Caricamento riepilogo in corso. Attendere..."),
                        "lblAttendere");
    lblAttendere->setStyleSheet(QStringLiteral("color: darkcyan;"));
    // Its room stays when hidden: showing it on the press must not move the button from
    // under the pointer before the release.
    QSizePolicy keep = lblAttendere->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblAttendere->setSizePolicy(keep);
    lblAttendere->hide();
    v->addWidget(lblAttendere);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnVisualizza = new QPushButton(QStringLiteral("Visualizza riepilogo"), background);
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    auto *btnEsci = new QPushButton(QStringLiteral("Esci"), background);
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    buttons->addWidget(btnVisualizza);
    buttons->addWidget(btnEsci);
    v->addLayout(buttons);
    v->addStretch(1);
    // Called only now because it links the last month field to btnVisualizza, which has to exist.
    buildInput();
    // A button emits pressed before clicked, so the notice has been asked for before
    // btnVisualizzaClick starts its work.
    connect(btnVisualizza, &QPushButton::pressed, lblAttendere, &QWidget::show);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    // A window sized to its fields: as wide as the two period groups side by side, as high as
    // the wrapped captions need at that width (at its bare minimum they would squash the
    // fields).
    const int width = std::max(760, background->minimumSizeHint().width());
    resize(width, background->layout()->totalHeightForWidth(width) + 8);
}

QWidget *TfrmMenuRiepCosti::buildFilters()
{
    auto *box = new QGroupBox(centralWidget());
    auto *v = new QVBoxLayout(box);
    v->addWidget(text(box,
                      QStringLiteral("Indicare l'anno solare di interesse, il nome del Cliente e "
                                     "il numero di matricola dell'impianto."),
                      "lblRigo03", true));
    auto *form = new QFormLayout;
    // Keeps the fields at their own width instead of stretching them across the window.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    txtAnno = new YearEdit(box);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMinimumWidth(txtAnno->fontMetrics().horizontalAdvance(QString(5, u'M')) / 2 + 24);
    txtCliente = edit(box, "txtCliente", 50, 36);
    txtMatricola = edit(box, "txtMatricola", 50, 36);
    auto *customer = new QHBoxLayout;
    customer->addWidget(txtCliente);
    auto *picker = new QPushButton(QStringLiteral("..."), box);
    // Despite its name, this button opens the customer picker; its click handler is named after
    // it.
    picker->setObjectName(QStringLiteral("impCodTariffa"));
    picker->setToolTip(QStringLiteral("Importa il Cliente dall'archivio anagrafico."));
    picker->setCursor(Qt::PointingHandCursor);
    picker->setAutoDefault(false);
    picker->setFixedWidth(picker->fontMetrics().horizontalAdvance(picker->text()) + 24);
    customer->addWidget(picker);
    customer->addStretch();
    form->addRow(QStringLiteral("Anno:"), txtAnno);
    form->addRow(QStringLiteral("Cognome e nome Cliente:"), customer);
    form->addRow(QStringLiteral("N. matricola impianto:"), txtMatricola);
    v->addLayout(form);
    v->addWidget(text(box,
                      QStringLiteral("Per ottenere il riepilogo di tutte le Schede di Lavoro, "
                                     "lasciare in bianco i campi di testo."),
                      "lblRigo04"));
    connect(picker, &QPushButton::clicked, this, &TfrmMenuRiepCosti::impCodTariffaClick);
    return box;
}

// Builds one end of the period; it is called once for the start and once for the end. The controls
// are not returned but carry the names passed in, by which buildPeriod finds them again.
QWidget *TfrmMenuRiepCosti::buildPeriodEnd(const char *title, const char *day, const char *month,
                                           const char *yearLabel)
{
    auto *box = new QGroupBox(QString::fromLatin1(title), centralWidget());
    auto *h = new QHBoxLayout(box);
    // The limits fit the longest entries: two digits for a day and nine letters for "Settembre".
    QComboBox *d = combo(box, day, days(), 2);
    QComboBox *m = combo(box, month, IncomeSummary::monthNames(), 9);
    d->setMinimumContentsLength(3);
    m->setMinimumContentsLength(10);
    // Stays empty until copyYear writes the year into it.
    auto *year = new QLabel(box);
    year->setObjectName(QString::fromLatin1(yearLabel));
    year->setStyleSheet(QStringLiteral("font-weight: bold;"));
    h->addWidget(new QLabel(QStringLiteral("Giorno:"), box));
    h->addWidget(d);
    h->addWidget(new QLabel(QStringLiteral("Mese:"), box));
    h->addWidget(m);
    h->addWidget(year);
    h->addStretch();
    return box;
}

QWidget *TfrmMenuRiepCosti::buildPeriod()
{
    auto *box = new QGroupBox(centralWidget());
    auto *v = new QVBoxLayout(box);
    v->addWidget(text(box,
                      QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da "
                                     "riepilogare in base alla data di emissione delle Schede di "
                                     "Lavoro."),
                      "lblRigo05", true));
    auto *h = new QHBoxLayout;
    h->addWidget(buildPeriodEnd(" Data inizio intervallo: ", "txtGiornoInizio", "txtMeseInizio",
                                "lblAnnoInizio"));
    h->addWidget(
        buildPeriodEnd(" Data fine intervallo: ", "txtGiornoFine", "txtMeseFine", "lblAnnoFine"));
    h->addStretch();
    v->addLayout(h);
    // Looked up only after both groups are inside the box. The names must match those passed
    // above: a lookup that fails gives null, and buildInput uses these pointers without a test.
    txtGiornoInizio = box->findChild<QComboBox *>(QStringLiteral("txtGiornoInizio"));
    txtMeseInizio = box->findChild<QComboBox *>(QStringLiteral("txtMeseInizio"));
    txtGiornoFine = box->findChild<QComboBox *>(QStringLiteral("txtGiornoFine"));
    txtMeseFine = box->findChild<QComboBox *>(QStringLiteral("txtMeseFine"));
    lblAnnoInizio = box->findChild<QLabel *>(QStringLiteral("lblAnnoInizio"));
    lblAnnoFine = box->findChild<QLabel *>(QStringLiteral("lblAnnoFine"));
    return box;
}

// Key rules, the Enter order and the normalisation of the period on leaving its fields.
void TfrmMenuRiepCosti::buildInput()
{
    // Digits only on the days; the month fields take names and so get no such rule.
    CardInput::apply(txtGiornoInizio, CardInput::Digits);
    CardInput::apply(txtGiornoFine, CardInput::Digits);
    const QList<QWidget *> order{txtAnno,       txtCliente,    txtMatricola, txtGiornoInizio,
                                 txtMeseInizio, txtGiornoFine, txtMeseFine};
    CardInput::enterChain(order);
    // The chain ends at the last month, so its step to the button is set separately, on the combo
    // and on its inner line edit, whichever of them gets the key.
    CardInput::enterMovesTo(txtMeseFine, btnVisualizza);
    CardInput::enterMovesTo(txtMeseFine->lineEdit(), btnVisualizza);
    // Links neighbours in pairs: i = 1 joins the year to the customer, and i = 6 the end day to
    // the end month. Tab thus follows the same path as Enter.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    setTabOrder(txtMeseFine, btnVisualizza);
    // On leaving the field, a day such as "5" or "32" is emptied, and so is a month that is not a
    // full name, such as "Marz". The check on the button then reports the empty field.
    normaliseOnLeave(txtGiornoInizio, IncomeSummary::normalisedDay);
    normaliseOnLeave(txtGiornoFine, IncomeSummary::normalisedDay);
    normaliseOnLeave(txtMeseInizio, IncomeSummary::normalisedMonth);
    normaliseOnLeave(txtMeseFine, IncomeSummary::normalisedMonth);
    // Both ends of the period always lie in the year shown.
    connect(txtAnno, &QLineEdit::textChanged, this, &TfrmMenuRiepCosti::copyYear);
}

void TfrmMenuRiepCosti::copyYear()
{
    lblAnnoInizio->setText(Text::trim(txtAnno->text()));
    lblAnnoFine->setText(Text::trim(txtAnno->text()));
}

void TfrmMenuRiepCosti::openYear(const YearArchive &archive)
{
    m_archive = archive;
    txtAnno->setText(archive.year);
    // Setting a text equal to the current one emits no textChanged, so the labels are filled
    // directly as well.
    copyYear();
}

void TfrmMenuRiepCosti::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    // The window system sends such events itself, for instance when a minimised window is
    // restored; what the user has typed must survive them. Only a show made by the program starts
    // a blank request.
    if (event->spontaneous())
        return;
    txtCliente->clear();
    txtMatricola->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        // Dropping the index and emptying the text together clear both a picked entry and a typed
        // one. The year is not touched, which is why the focus goes to the customer.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    txtCliente->setFocus();
}

void TfrmMenuRiepCosti::impCodTariffaClick()
{
    static const QVector<FieldCopy> customer{FieldCopy::of("txtCliente", "Cliente"),
                                             FieldCopy::of("txtMatricola", "Matricola")};
    // Only the customer and the serial number are taken from the record, replacing what was typed;
    // with no choice made both fields stay as they are.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaClienti>(this))
        ListTarget::copy(chosen->record, this, customer);
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    // Both ends of the period lie in the year typed (shown beside each end).
    const QString year = Text::trim(txtAnno->text());
    // The year goes in twice: as typed for the test of four characters, and trimmed for the two
    // dates. "01", "Gennaio" and "2024" become "01/01/2024" in the verdict.
    const IncomeSummary::Verdict v = IncomeSummary::check(
        {txtAnno->text(), txtGiornoInizio->currentText(), txtMeseInizio->currentText(), year,
         txtGiornoFine->currentText(), txtMeseFine->currentText(), year});
    // Stored before the verdict is looked at, so after a refusal it holds whatever texts had been
    // built, both of them empty if the year was wrong.
    m_period = {v.start, v.end};
    if (!v.ok()) {
        lblAttendere->hide();
        // Plain messages offer only OK, warnings also Cancel; the answer is not read, and the
        // request ends either way.
        Msg::show(v.kind, v.message,
                  v.kind == MsgKind::Plain ? MsgButtons::Ok : MsgButtons::OkCancel);
        // The verdict gives the control's object name; it is empty when the two dates are in the
        // wrong order, and then the focus is not moved.
        if (QWidget *w = v.focus.isEmpty() ? nullptr : findChild<QWidget *>(v.focus))
            w->setFocus();
        return;
    }
    // Worked out again from the year field, which may have been edited since openYear; the check
    // has already made sure that it has four characters.
    m_archive = {WorkSheetArchive::path(year), year};
    try {
        // Filled before it shows: an archive that cannot be read leaves no empty summary.
        std::unique_ptr<TfrmRiepCosti> summary(new TfrmRiepCosti(
            {m_archive.path, txtCliente->text(), txtMatricola->text(), v.start, v.end}, this));
        // Connected before fill() so that a signal sent during the filling also hides the notice.
        connect(summary.get(), &TfrmRiepCosti::waitOver, lblAttendere, &QWidget::hide);
        // On a false result the summary has never been shown; the unique_ptr destroys it on
        // return, although it also has this window as its parent.
        if (!summary->fill()) {
            lblAttendere->hide();
            Msg::plain(TfrmRiepCosti::kUnreadable);
            return;
        }
        CardDialogs::run(*summary, {});
    } catch (...) {
        // Covers building, filling and running the summary alike. An exception must not leave a
        // slot and pass through Qt's event loop, so it ends here: logged, the notice hidden and
        // the user told the same as for an unreadable archive.
        FailureLog::caught(QStringLiteral("income summary"));
        lblAttendere->hide();
        Msg::plain(TfrmRiepCosti::kUnreadable);
    }
}
