/*
 * Guards the way into the program with a password typed in a fixed-size window. An event filter on
 * the edit handles Enter, the focus frame and the state of OK; Enter and OK both end in
 * checkPassword, which reads and deciphers the stored value and compares it. A match shows the
 * start screen and hides this window, while a mismatch empties the field for another try. Hiding
 * and closing are different things here: closing ends the program, so each step to another window
 * must hide.
 */
#include "shell/TfrmPassword.h"

#include "common/core/Caption.h"
#include "common/core/IniFile.h"
#include "common/core/Text.h"
#include "common/kit/WindowPictures.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "shell/ShellPictures.h"
#include "shell/TCrypt.h"
#include "shell/TfrmAvvio.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
// Shared by the failures in which no stored password could be obtained, so that the user can tell
// them from a wrong password.
const QString kReadFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");

// Makes one centred bold line of the instructions. The parent owns the label, and the object name
// lets it be found with findChild.
QLabel *line(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(10);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumHeight(34);
    return b;
}

} // namespace

QString TfrmPassword::passwordFile() { return ProgramFolder::file(QStringLiteral("unins000.dll")); }

// Qt::Window keeps this a separate top-level window even when a parent is given.
TfrmPassword::TfrmPassword(QWidget *parent) : QWidget(parent, Qt::Window | ShellUi::kNoButtons)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(Caption::of(QStringLiteral("Login")));
    setFixedSize(434, 419);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(10, 12, 10, 16);
    v->setSpacing(0);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ShellPictures::logo(kLogoSize));
    v->addWidget(logo, 0, Qt::AlignHCenter);
    v->addSpacing(14);

    v->addWidget(line(this, QStringLiteral("lblRigo01"),
                      QStringLiteral("E' possibile proteggere l'accesso al programma")));
    v->addWidget(line(this, QStringLiteral("lblRigo02"),
                      QStringLiteral("con una password di propria scelta.")));
    v->addSpacing(8);
    v->addWidget(
        line(this, QStringLiteral("lblRigo03"),
             QStringLiteral("Per il primo accesso dopo ogni installazione del software,")));
    // Kept in a variable, unlike the other lines, because its colour is changed before it goes
    // into the layout.
    QLabel *first = line(this, QStringLiteral("lblRigo04"),
                         QStringLiteral("\"QUORVANA\" (senza le virgolette)."));
    // The palette is copied and changed in one role only, so the label's other colours stay as
    // they were.
    QPalette pal = first->palette();
    pal.setColor(QPalette::WindowText, WindowPictures::kCrimson);
    first->setPalette(pal);
    v->addWidget(first);
    v->addSpacing(8);
    v->addWidget(line(this, QStringLiteral("lblRigo05"),
                      QStringLiteral("Immettere la password e premere OK.")));
    v->addStretch(1);

    // The password, OK and Esci, and Cambia Password in one column of 280 pixels.
    auto *column = new QVBoxLayout;
    column->setSpacing(12);
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPointSize(14);
    big.setBold(true);
    m_txtPassword->setFont(big);
    m_txtPassword->setMinimumHeight(34);
    column->addWidget(m_txtPassword);
    m_cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // The field starts empty and its textChanged signal is not connected yet, so the disabled
    // state has to be set by hand.
    m_cmdOK->setEnabled(false);
    m_cmdEsci = button(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    auto *pair = new QHBoxLayout;
    pair->addWidget(m_cmdOK);
    pair->addWidget(m_cmdEsci);
    column->addLayout(pair);
    m_btnCambiaPassword =
        button(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"));
    column->addWidget(m_btnCambiaPassword);
    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addLayout(column, 0);
    centre->addStretch(1);
    v->addLayout(centre);
    // Only the edit and the wide button are fixed; OK and Esci share the same 280 pixels, less the
    // spacing between them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_txtPassword, m_btnCambiaPassword})
        w->setFixedWidth(280);
    // The frame follows the focus: txtPasswordEnter shows it and txtPasswordExit hides it.
    m_effPassword = ShellUi::focusFrame(m_txtPassword, QStringLiteral("effPassword"));

    m_lblMemory = new QLabel(this);
    m_lblMemory->setTextFormat(Qt::PlainText);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    setTabOrder(m_txtPassword, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdEsci);
    setTabOrder(m_cmdEsci, m_btnCambiaPassword);

    connect(m_txtPassword, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
    connect(m_cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(m_cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(m_btnCambiaPassword, &QPushButton::clicked, this,
            &TfrmPassword::btnCambiaPasswordClick);
    // Filtering the edit's events here gives it key and focus handling without a QLineEdit
    // subclass.
    m_txtPassword->installEventFilter(this);
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred on the first show only: when the login comes back later it stays where the user had
    // moved it. The focus, in contrast, is set at every show.
    if (!m_centred) {
        ShellUi::centre(this);
        m_centred = true;
    }
    FormShow();
}

void TfrmPassword::FormShow()
{
    activateWindow();
    m_txtPassword->setFocus();
}

// The login window is the main window: closing it, however it happens, ends the program.
void TfrmPassword::closeEvent(QCloseEvent *event)
{
    event->accept();
    TfrmAvvio::endProgram();
}

// Returns true only for an Enter key press, which then never reaches the edit. Every other event
// is passed on after its handler has run, so typing and focus changes work as usual.
bool TfrmPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtPassword) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (txtPasswordKeyDown(static_cast<QKeyEvent *>(event)->key()))
                return true;
            break;
        case QEvent::KeyRelease:
            txtPasswordKeyUp();
            break;
        case QEvent::FocusIn:
            txtPasswordEnter();
            break;
        case QEvent::FocusOut:
            txtPasswordExit();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::txtPasswordChange()
{
    // Text of blanks only counts as empty: three spaces leave OK disabled.
    m_cmdOK->setEnabled(!Text::trim(m_txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordKeyUp() { txtPasswordChange(); }

// Returns true when the key is used up. Both Enter keys are used up even with an empty field,
// where no check is started and no message appears.
bool TfrmPassword::txtPasswordKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (!Text::trim(m_txtPassword->text()).isEmpty())
        cmdOKClick();
    return true;
}

void TfrmPassword::txtPasswordEnter() { m_effPassword->show(); }

void TfrmPassword::txtPasswordExit() { m_effPassword->hide(); }

void TfrmPassword::cmdOKClick()
{
    // The check runs inside the guard, which is also given a handler that shows the read failure
    // message.
    CommandGuard::run(
        QStringLiteral("cmdOKClick"), [this] { checkPassword(); },
        [] { Msg::plain(kReadFailure); });
}

// Works in a fixed order: load the file, decipher the value, compare, wipe, and only then act on
// the result. Each failure before the comparison shows its message and leaves the typed text in
// the field.
void TfrmPassword::checkPassword()
{
    IniFile ini(passwordFile());
    if (!ini.load()) {
        Msg::plain(kReadFailure);
        return;
    }
    // The stored and the deciphered password live only here, never in a control: lblMemory
    // stays empty whatever the attempt gave.
    m_lblMemory->clear();
    std::optional<QString> stored =
        TCrypt::Desencripta(ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore")));
    // No value at all means the deciphering failed; an empty string is a different case and goes
    // on to the comparison, which it cannot pass.
    if (!stored) {
        Msg::plain(kReadFailure);
        return;
    }
    // Only the typed text is put in capitals: "abc" is compared as "ABC", so a stored password
    // with small letters from a to z can never match. Blanks at the ends are dropped on both
    // sides.
    const QString typed = Text::trim(Text::upperAZ(m_txtPassword->text()));
    // An empty stored password (no file, no key) matches nothing, not even an empty text.
    const bool match = !typed.isEmpty() && Text::trim(*stored) == typed;
    // The result is already held in match, so the deciphered text is overwritten before a window
    // or message opens and keeps this function waiting.
    stored->fill(u'\0');
    if (match) {
        // The factory is tested before it is called and its result before it is shown, since
        // either may be empty.
        if (QWidget *startScreen = m_startScreen ? m_startScreen() : nullptr)
            startScreen->show();
        // Hiding sends no close event, so closeEvent does not run and the program goes on.
        hide();
        return;
    }
    Msg::warning(kWrongPassword);
    // Clearing the field emits textChanged, which disables OK again through txtPasswordChange.
    m_txtPassword->clear();
    m_txtPassword->setFocus();
}

// Goes through closeEvent, so this button ends the program just as closing the window does.
void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::comeBack()
{
    m_txtPassword->clear();
    m_lblMemory->clear();
    show();
    // Needed when the window is already visible: show() then sends no show event and FormShow does
    // not run.
    m_txtPassword->setFocus();
}

// Hides rather than closes, because closing would end the program; comeBack can then show this
// same window again.
void TfrmPassword::btnCambiaPasswordClick()
{
    if (QWidget *window = m_changePassword ? m_changePassword() : nullptr)
        window->show();
    hide();
}
