/*
 * Replaces the stored password after checking the old one. The constructor builds three edits
 * whose index is shared by m_fields, kSpecs and kHandlers; the event filter uses it to route keys
 * and focus to the right handler, and each text change runs updateOK. The OK button goes through
 * CommandGuard to changePassword, which reads the file, makes its checks in order and writes only
 * when all have passed. Showing and closing the window both empty the fields, and closing then
 * emits closed for the login window.
 */
#include "shell/TfrmCambiaPassword.h"

#include "common/core/Cp1252.h"
#include "common/core/IniFile.h"
#include "common/core/Text.h"
#include "common/kit/WindowPictures.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "shell/TCrypt.h"
#include "shell/TfrmPassword.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Index of a field in m_fields, kSpecs and kHandlers, and its row on the form. The inline handlers
// in the header use the plain numbers 0, 1 and 2, so reordering these names means changing those
// too.
enum { Old, New, Confirm };

const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                   "E' necessario reinserire entrambi i valori.");
const QString kNotAllowed =
    QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi.") +
    QStringLiteral("\n\r\n\r") + QStringLiteral("Utilizzare lettere, cifre e simboli comuni.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
const QString kFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

struct FieldSpec {
    const char *edit;
    const char *frame;
    const char *label;
    const char *caption;
};
// Rows follow the enum: Old, New, Confirm.
const FieldSpec kSpecs[3] = {
    {"txtPasswordOld", "effPasswordOld", "lblPasswordOld", "Vecchia PW:"},
    {"txtPasswordNew", "effPasswordNew", "lblPasswordNew", "Nuova PW:"},
    {"txtConferma", "effConferma", "lblConferma", "Conferma nuova PW:"},
};

// Thrown inside the change command when the password file fails; reported by the guard.
struct FileFailure : std::runtime_error {
    FileFailure() : std::runtime_error("the password file cannot be read or written") {}
};

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : QWidget(parent, Qt::Window | ShellUi::kNoButtons)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setFixedSize(434, 371);

    QFont text(QStringLiteral("Liberation Sans"));
    text.setPointSize(10);
    text.setBold(true);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(24, 24, 24, 34);
    v->setSpacing(0);
    const struct {
        const char *name;
        const char *caption;
    } lines[] = {{"lblRigo01", "Per cambiare la password, compilare i campi"},
                 {"lblRigo02", "sottostanti e premere il pulsante OK."}};
    for (const auto &l : lines) {
        auto *label = new QLabel(QString::fromUtf8(l.caption), this);
        label->setObjectName(QString::fromLatin1(l.name));
        label->setFont(text);
        label->setAlignment(Qt::AlignCenter);
        v->addWidget(label);
    }
    v->addStretch(1);

    // The three passwords as a form: caption at the left, edit at the right.
    auto *form = new QGridLayout;
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(28);
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPointSize(14);
    big.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromUtf8(kSpecs[i].caption), this);
        label->setObjectName(QString::fromLatin1(kSpecs[i].label));
        label->setFont(text);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(kSpecs[i].edit));
        edit->setEchoMode(QLineEdit::Password);
        edit->setFont(big);
        edit->setMinimumHeight(34);
        label->setBuddy(edit);
        form->addWidget(label, i, 0);
        form->addWidget(edit, i, 1);
        // Stored before the filter and the signal are attached, because fieldOf recognises an edit
        // by comparing it with m_fields.
        m_fields[i] = {edit, ShellUi::focusFrame(edit, QString::fromLatin1(kSpecs[i].frame))};
        edit->installEventFilter(this);
        // From here on a change of text runs updateOK, which reads all three edits and m_cmdOK. No
        // text may be set inside this constructor until those exist.
        connect(edit, &QLineEdit::textChanged, this, kHandlers[i].change);
    }
    form->setColumnStretch(1, 1);
    v->addLayout(form);
    v->addStretch(1);

    m_cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    m_cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // The fields start empty, so OK starts disabled; updateOK enables it later.
    m_cmdOK->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch(1);
    for (QPushButton *b : {m_cmdEsci, m_cmdOK}) {
        b->setMinimumSize(150, 36);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);

    m_lblMemory = new QLabel(this);
    m_lblMemory->setTextFormat(Qt::PlainText);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    // Tab passes through the fields, then Chiudi, then OK. Each call places the second widget
    // after the first, so the pairs have to be chained in this order.
    setTabOrder(m_fields[Old].edit, m_fields[New].edit);
    setTabOrder(m_fields[New].edit, m_fields[Confirm].edit);
    setTabOrder(m_fields[Confirm].edit, m_cmdEsci);
    setTabOrder(m_cmdEsci, m_cmdOK);

    connect(m_cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(m_cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred at the first showing only; later showings leave the window where the user put it.
    if (!m_centred) {
        ShellUi::centre(this);
        m_centred = true;
    }
    FormShow();
}

void TfrmCambiaPassword::FormShow()
{
    // Clearing a field that held text fires textChanged and so updateOK, which disables OK again
    // without a separate call.
    for (const Field &f : m_fields)
        f.edit->clear();
    m_lblMemory->clear();
    activateWindow();
    m_fields[Old].edit->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    FormClose();
}

// However the window closes, what was typed goes with it (the fields are emptied again when
// it shows) and the login window comes back (see TfrmPassword::comeBack).
void TfrmCambiaPassword::FormClose()
{
    // The fields are emptied before the signal goes out, so whatever reacts to closed finds no
    // password left in them.
    for (const Field &f : m_fields)
        f.edit->clear();
    emit closed();
}

// Returns the index of the edit, or -1 for any other object, which the event filter then leaves to
// the base class.
int TfrmCambiaPassword::fieldOf(QObject *watched) const
{
    for (int i = 0; i < 3; ++i)
        if (m_fields[i].edit == watched)
            return i;
    return -1;
}

// Rows must follow the enum, since both the constructor and eventFilter pick a row by field index.
// keyDown alone returns a value: true means the key has been used up.
const TfrmCambiaPassword::Handlers TfrmCambiaPassword::kHandlers[3] = {
    {&TfrmCambiaPassword::txtPasswordOldChange, &TfrmCambiaPassword::txtPasswordOldKeyUp,
     &TfrmCambiaPassword::txtPasswordOldKeyDown, &TfrmCambiaPassword::txtPasswordOldEnter,
     &TfrmCambiaPassword::txtPasswordOldExit},
    {&TfrmCambiaPassword::txtPasswordNewChange, &TfrmCambiaPassword::txtPasswordNewKeyUp,
     &TfrmCambiaPassword::txtPasswordNewKeyDown, &TfrmCambiaPassword::txtPasswordNewEnter,
     &TfrmCambiaPassword::txtPasswordNewExit},
    {&TfrmCambiaPassword::txtConfermaChange, &TfrmCambiaPassword::txtConfermaKeyUp,
     &TfrmCambiaPassword::txtConfermaKeyDown, &TfrmCambiaPassword::txtConfermaEnter,
     &TfrmCambiaPassword::txtConfermaExit},
};

bool TfrmCambiaPassword::eventFilter(QObject *watched, QEvent *event)
{
    const int i = fieldOf(watched);
    if (i >= 0) {
        const Handlers &h = kHandlers[i];
        switch (event->type()) {
        // Returning true stops the key press before the edit sees it, which happens for Enter. The
        // other cases break out to the base class, so the edit still handles its own focus and key
        // releases.
        case QEvent::KeyPress:
            if ((this->*h.keyDown)(static_cast<QKeyEvent *>(event)->key()))
                return true;
            break;
        case QEvent::KeyRelease:
            (this->*h.keyUp)();
            break;
        case QEvent::FocusIn:
            (this->*h.enter)();
            break;
        case QEvent::FocusOut:
            (this->*h.exit)();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Enter moves along old -> new -> confirmation -> old.
bool TfrmCambiaPassword::enterMovesOn(int field, int key)
{
    // Qt reports the main key as Key_Return and the one on the numeric pad as Key_Enter; both move
    // on.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The remainder closes the circle: from the confirmation, (2 + 1) % 3 = 0 leads back to the
    // old password.
    m_fields[(field + 1) % 3].edit->setFocus();
    return true;
}

void TfrmCambiaPassword::showFrame(int field, bool on) { m_fields[field].frame->setVisible(on); }

void TfrmCambiaPassword::updateOK()
{
    bool all = true;
    // Trimmed before the test, so a field holding only spaces counts as empty and keeps OK
    // disabled.
    for (const Field &f : m_fields)
        all = all && !Text::trim(f.edit->text()).isEmpty();
    m_cmdOK->setEnabled(all);
}

void TfrmCambiaPassword::cmdOKClick()
{
    // The last argument is what the user sees on failure: a FileFailure thrown in changePassword
    // ends in the kFailure message, not in the exception's own text.
    CommandGuard::run(
        QStringLiteral("cmdOKClick"), [this] { changePassword(); }, [] { Msg::plain(kFailure); });
}

void TfrmCambiaPassword::changePassword()
{
    IniFile ini(TfrmPassword::passwordFile());
    if (!ini.load())
        throw FileFailure{};
    // The stored and the deciphered password live only here, for the check, never in a
    // control: lblMemory stays empty whatever the attempt gives, as in the login window.
    std::optional<QString> stored =
        TCrypt::Desencripta(ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore")));
    // Happens when the value has a pair that is not hexadecimal. A missing or empty value gives an
    // empty string instead and is turned away by the comparison below.
    if (!stored)
        throw FileFailure{};
    QLineEdit *oldEdit = m_fields[Old].edit;
    QLineEdit *newEdit = m_fields[New].edit;
    QLineEdit *confirmEdit = m_fields[Confirm].edit;
    // The old password gets the same upperAZ and trim as the new one does before it is enciphered.
    // Changing only one of the two places would make stored passwords stop matching.
    const QString old = Text::trim(Text::upperAZ(oldEdit->text()));
    // An empty stored password (no file, no key) matches nothing.
    const bool match = !old.isEmpty() && Text::trim(*stored) == old;
    // Overwritten as soon as the result is known, before a message box can keep this method
    // waiting with the deciphered text in memory.
    stored->fill(u'\0');
    if (!match) {
        Msg::plain(kOldWrong);
        // Only the old password is cleared; the two new entries stay, so the user retypes one
        // field.
        oldEdit->clear();
        oldEdit->setFocus();
        return;
    }
    // Compared before upperAZ is applied, so two entries that differ only in something upperAZ
    // would even out are still refused.
    if (Text::trim(newEdit->text()) != Text::trim(confirmEdit->text())) {
        Msg::plain(kNotConfirmed);
        newEdit->clear();
        confirmEdit->clear();
        newEdit->setFocus();
        return;
    }
    // The check has to look at this converted text, since it is what gets enciphered. For example
    // U+0416 is not in Windows-1252: the cipher would keep only its low byte 0x16, and deciphering
    // could not bring the letter back.
    const QString fresh = Text::trim(Text::upperAZ(newEdit->text()));
    // A character the cipher cannot keep would lock the user out: refuse it, write nothing.
    if (fresh.isEmpty() || !Cp1252::canEncode(fresh)) {
        Msg::warning(kNotAllowed);
        newEdit->clear();
        confirmEdit->clear();
        newEdit->setFocus();
        return;
    }
    ini.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                 Text::trim(TCrypt::Encripta(fresh)));
    // A failed save throws before the success message, and the window stays open with the entries
    // in place.
    if (!ini.save())
        throw FileFailure{};
    Msg::plain(kDone);
    // Closing runs closeEvent and FormClose, which empty the fields and emit closed, so nothing
    // needs clearing here.
    close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }
