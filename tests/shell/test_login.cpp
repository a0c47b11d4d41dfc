#include "Waits.h"
#include "test_login_support.h"

#include "common/core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMetaProperty>

#include <sys/stat.h>

namespace {
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString kNotAllowed = QStringLiteral(
    "Attenzione: la nuova password contiene caratteri non ammessi.\n\r\n\rUtilizzare lettere, "
    "cifre e simboli comuni.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
} // namespace

// Where a text among `secrets` is found in the window or any of its children, as
// "object.property" joined by commas (empty: nowhere): every text property (label and edit
// texts, tips, titles) and every property set by name.
static std::string holders(QWidget *window, const QStringList &secrets)
{
    QStringList found;
    QList<QObject *> objects{window};
    objects += window->findChildren<QObject *>();
    for (QObject *o : objects) {
        QList<std::pair<QString, QVariant>> values;
        const QMetaObject *meta = o->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.metaType().id() == QMetaType::QString)
                values.append({QString::fromLatin1(p.name()), p.read(o)});
        }
        for (const QByteArray &name : o->dynamicPropertyNames())
            values.append({QString::fromLatin1(name), o->property(name.constData())});
        for (const auto &[name, value] : values)
            for (const QString &secret : secrets)
                if (value.toString().contains(secret))
                    found << o->objectName() + u'.' + name;
    }
    return found.join(QStringLiteral(", ")).toStdString();
}

class Login : public StartFixture
{
protected:
    QLineEdit *txt() { return child<QLineEdit>(frmPassword, "txtPassword"); }
    QPushButton *ok() { return child<QPushButton>(frmPassword, "cmdOK"); }
    void login(const QString &text)
    {
        txt()->clear();
        type(txt(), text);
        QTest::mouseClick(ok(), Qt::LeftButton);
    }
};

TEST_F(Login, WindowAsDesigned)
{
    showAndActivate(frmPassword);
    EXPECT_EQ(frmPassword->windowTitle().left(25), QStringLiteral(" Rudadava Quorvana 3.0 - "));
    EXPECT_EQ(frmPassword->size(), QSize(434, 419));
    EXPECT_FALSE(frmPassword->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(txt()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(txt()->maxLength(), 32767);
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(FormBinder::namedText(frmPassword, QStringLiteral("lblRigo04")),
              QStringLiteral("\"QUORVANA\" (senza le virgolette)."));
    EXPECT_EQ(FormBinder::namedText(frmPassword, QStringLiteral("lblRigo05")),
              QStringLiteral("Immettere la password e premere OK."));
    EXPECT_FALSE(child(frmPassword, "lblMemory")->isVisible());
    EXPECT_EQ(child<QPushButton>(frmPassword, "cmdEsci")->text(), QStringLiteral("Esci"));
    EXPECT_EQ(child<QPushButton>(frmPassword, "btnCambiaPassword")->text(),
              QStringLiteral("Cambia Password"));
    // The focus starts in the field, framed in yellow; the tab order follows the window.
    EXPECT_TRUE(txt()->hasFocus());
    QWidget *frame = child(frmPassword, "effPassword");
    EXPECT_TRUE(frame->isVisible());
    // The frame is a yellow ring three pixels wide around the field, seen on the window.
    EXPECT_EQ(frame->geometry(), txt()->geometry().adjusted(-3, -3, 3, 3));
    const QImage shot = frmPassword->grab().toImage();
    for (const QPoint &ring : {frame->geometry().topLeft() + QPoint(1, frame->height() / 2),
                               frame->geometry().bottomRight() - QPoint(1, frame->height() / 2),
                               frame->geometry().topLeft() + QPoint(frame->width() / 2, 1)})
        EXPECT_EQ(shot.pixelColor(ring), QColor(Qt::yellow)) << ring.x() << "," << ring.y();
    EXPECT_EQ(tabOrder(txt()),
              (QStringList{QStringLiteral("txtPassword"), QStringLiteral("cmdOK"),
                           QStringLiteral("cmdEsci"), QStringLiteral("btnCambiaPassword")}));
    child<QPushButton>(frmPassword, "cmdEsci")->setFocus();
    EXPECT_FALSE(child(frmPassword, "effPassword")->isVisible());
    // Only the login window is visible at start.
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_FALSE(frmCambiaPassword->isVisible());
}

TEST_F(Login, WrongPasswordWarnsAndEmptiesTheField)
{
    install(QStringLiteral("QUORVANA"));
    showAndActivate(frmPassword);
    type(txt(), QStringLiteral("quorvan"));
    QTest::keyClick(txt(), Qt::Key_Return);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastText(), kWrong);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.shown.last().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(txt()->text(), QString());
    EXPECT_TRUE(txt()->hasFocus());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(Login, RightPasswordInLowerCaseWithBlanksOpensTheStartScreen)
{
    install(QStringLiteral("QUORVANA"));
    showAndActivate(frmPassword);
    login(QStringLiteral("  quorvana  "));
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_EQ(ended, 0);
}

// The deciphered password is compared where it is read and kept in no control: after a wrong
// and after a right attempt, lblMemory (or any label of the window) holds none of it, nor does
// any text property of the window or its children (titles, tips, accessible names) or any
// property set by name. The text typed stays in the hidden field, as typed.
TEST_F(Login, NoAttemptLeavesThePasswordInAControl)
{
    install(QStringLiteral("SEGRETA"));
    showAndActivate(frmPassword);
    auto noTrace = [&] {
        EXPECT_EQ(FormBinder::namedText(frmPassword, QStringLiteral("lblMemory")), QString());
        for (QLabel *label : frmPassword->findChildren<QLabel *>()) {
            EXPECT_FALSE(label->text().contains(QStringLiteral("SEGRETA")))
                << qPrintable(label->objectName());
            EXPECT_FALSE(label->text().contains(TCrypt::Encripta(QStringLiteral("SEGRETA"))))
                << qPrintable(label->objectName());
        }
        EXPECT_EQ(holders(frmPassword,
                          {QStringLiteral("SEGRETA"), TCrypt::Encripta(QStringLiteral("SEGRETA"))}),
                  "");
    };
    login(QStringLiteral("sbagliata"));
    EXPECT_EQ(msgs.texts(), QStringList{kWrong});
    noTrace();
    login(QStringLiteral("segreta"));
    EXPECT_TRUE(frmAvvio->isVisible());
    noTrace();
}

TEST_F(Login, BlanksOnlyKeepOkDisabledAndEnterDoesNothing)
{
    install(QStringLiteral("QUORVANA"));
    showAndActivate(frmPassword);
    type(txt(), QStringLiteral("   "));
    EXPECT_FALSE(ok()->isEnabled());
    QTest::keyClick(txt(), Qt::Key_Return);
    EXPECT_EQ(msgs.count(), 0);
    type(txt(), QStringLiteral("x"));
    EXPECT_TRUE(ok()->isEnabled());
    QTest::keyClick(txt(), Qt::Key_Backspace);
    EXPECT_FALSE(ok()->isEnabled());
}

// No file, no section, no key or an empty value: nothing matches, not even blanks.
TEST_F(Login, MissingOrEmptyStoredPasswordMatchesNothing)
{
    const QList<QByteArray> files = {QByteArray(), "[Altro]\r\nValore=00\r\n",
                                     "[Accesso]\r\nValore=\r\n"};
    for (const QByteArray &content : files) {
        QFile::remove(dir.file(QStringLiteral("unins000.dll")));
        if (!content.isNull())
            dir.write(QStringLiteral("unins000.dll"), content);
        msgs.clear();
        showAndActivate(frmPassword);
        login(QStringLiteral("QUORVANA"));
        EXPECT_EQ(msgs.texts(), QStringList{kWrong}) << content.constData();
        txt()->setText(QStringLiteral("   "));
        frmPassword->cmdOKClick();
        EXPECT_EQ(msgs.count(), 2);
        EXPECT_FALSE(frmAvvio->isVisible());
    }
}

TEST_F(Login, UnreadableStoredValueIsReportedAndNothingChanges)
{
    dir.write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=ZZ12\r\n");
    showAndActivate(frmPassword);
    login(QStringLiteral("quorvana"));
    EXPECT_EQ(msgs.texts(), QStringList{kReadFailure});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Plain);
    EXPECT_EQ(txt()->text(), QStringLiteral("quorvana"));
    EXPECT_TRUE(frmPassword->isVisible());

    // A folder where the file should be cannot be read either.
    QFile::remove(dir.file(QStringLiteral("unins000.dll")));
    QDir(dir.path()).mkdir(QStringLiteral("unins000.dll"));
    login(QStringLiteral("quorvana"));
    EXPECT_EQ(msgs.lastText(), kReadFailure);
}

TEST_F(Login, EsciEndsTheProgram)
{
    showAndActivate(frmPassword);
    QTest::mouseClick(child<QPushButton>(frmPassword, "cmdEsci"), Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(frmPassword->isVisible());
}

// The login window is the first thing the user waits for: painted with the picture of its
// "Esci", it has read that picture without loading an image plugin (and the libraries each
// brings) to guess a format the program knows.
TEST_F(Login, PaintedWithItsPicturesAndNoImagePlugin)
{
    showAndActivate(frmPassword);
    frmPassword->grab();
    EXPECT_FALSE(child<QPushButton>(frmPassword, "cmdEsci")->icon().isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("/imageformats/")) << mapped.constData();
}

class ChangePassword : public StartFixture
{
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        install(QStringLiteral("QUORVANA"));
        showAndActivate(frmPassword);
        QTest::mouseClick(child<QPushButton>(frmPassword, "btnCambiaPassword"), Qt::LeftButton);
        QApplication::setActiveWindow(frmCambiaPassword);
    }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(frmCambiaPassword, name); }
    void fill(const QString &oldPw, const QString &newPw, const QString &confirm)
    {
        for (auto [name, text] :
             {std::pair{"txtPasswordOld", oldPw}, std::pair{"txtPasswordNew", newPw},
              std::pair{"txtConferma", confirm}}) {
            edit(name)->clear();
            type(edit(name), text);
        }
    }
    void clickOK()
    {
        QTest::mouseClick(child<QPushButton>(frmCambiaPassword, "cmdOK"), Qt::LeftButton);
    }
    QString storedValue() const
    {
        IniFile ini(dir.file(QStringLiteral("unins000.dll")));
        ini.load();
        return ini.value(QStringLiteral("Accesso"), QStringLiteral("Valore"));
    }
};

TEST_F(ChangePassword, OpensFromLoginWithEmptyFieldsAndChain)
{
    EXPECT_FALSE(frmPassword->isVisible());
    ASSERT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(frmCambiaPassword->windowTitle(), QStringLiteral(" Modifica Password"));
    EXPECT_EQ(frmCambiaPassword->size(), QSize(434, 371));
    QLineEdit *old = edit("txtPasswordOld");
    EXPECT_TRUE(old->hasFocus());
    EXPECT_TRUE(child(frmCambiaPassword, "effPasswordOld")->isVisible());
    EXPECT_FALSE(child(frmCambiaPassword, "effPasswordNew")->isVisible());
    // Enter walks old -> new -> confirmation -> old, the frame following the focus.
    QTest::keyClick(old, Qt::Key_Return);
    EXPECT_TRUE(edit("txtPasswordNew")->hasFocus());
    EXPECT_TRUE(child(frmCambiaPassword, "effPasswordNew")->isVisible());
    EXPECT_FALSE(child(frmCambiaPassword, "effPasswordOld")->isVisible());
    QTest::keyClick(edit("txtPasswordNew"), Qt::Key_Return);
    EXPECT_TRUE(edit("txtConferma")->hasFocus());
    QTest::keyClick(edit("txtConferma"), Qt::Key_Return);
    EXPECT_TRUE(old->hasFocus());
    // Tab order: the three edits, then "Chiudi", then "OK".
    EXPECT_EQ(tabOrder(old),
              (QStringList{QStringLiteral("txtPasswordOld"), QStringLiteral("txtPasswordNew"),
                           QStringLiteral("txtConferma"), QStringLiteral("cmdEsci"),
                           QStringLiteral("cmdOK")}));
    // OK only when all three texts hold more than blanks.
    auto *ok = child<QPushButton>(frmCambiaPassword, "cmdOK");
    EXPECT_FALSE(ok->isEnabled());
    fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" "));
    EXPECT_FALSE(ok->isEnabled());
    type(edit("txtConferma"), QStringLiteral("b"));
    EXPECT_TRUE(ok->isEnabled());
}

// The outcomes in their order: old password, confirmation, allowed characters, success.
TEST_F(ChangePassword, EachFailureInItsOrderWritesNothing)
{
    const QByteArray before = stored();

    fill(QStringLiteral("sbagliata"), QStringLiteral("abc"), QStringLiteral("ABC"));
    clickOK();
    EXPECT_EQ(msgs.texts(), QStringList{kOldWrong});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Plain);
    EXPECT_EQ(msgs.shown.last().buttons, MsgButtons::Ok);
    EXPECT_EQ(edit("txtPasswordOld")->text(), QString());
    EXPECT_EQ(edit("txtPasswordNew")->text(), QStringLiteral("abc"));
    EXPECT_TRUE(edit("txtPasswordOld")->hasFocus());

    // "abc" and "ABC" would store the same value, but the confirmation must match as typed.
    type(edit("txtPasswordOld"), QStringLiteral(" Quorvana "));
    clickOK();
    EXPECT_EQ(msgs.lastText(), kNotConfirmed);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Plain);
    EXPECT_EQ(edit("txtPasswordOld")->text(), QStringLiteral(" Quorvana "));
    EXPECT_EQ(edit("txtPasswordNew")->text(), QString());
    EXPECT_EQ(edit("txtConferma")->text(), QString());
    EXPECT_TRUE(edit("txtPasswordNew")->hasFocus());

    // A character the password file cannot keep is refused.
    type(edit("txtPasswordNew"), QStringLiteral("\u03A9mega"));
    type(edit("txtConferma"), QStringLiteral("\u03A9mega"));
    clickOK();
    EXPECT_EQ(msgs.lastText(), kNotAllowed);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(edit("txtPasswordNew")->text(), QString());
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(msgs.count(), 3);
    EXPECT_EQ(stored(), before);
}

// The stored password is deciphered where it is checked and kept in no control: after a wrong
// old password, after a right one, and once the window has closed (Chiudi, or OK that
// changed it), no widget of the window holds it, deciphered or ciphered, nor the new one;
// lblMemory is empty throughout.
TEST_F(ChangePassword, NoAttemptLeavesThePasswordInAControl)
{
    install(QStringLiteral("SEGRETA"));
    const QStringList old{QStringLiteral("SEGRETA"), TCrypt::Encripta(QStringLiteral("SEGRETA"))};
    auto lblMemory = [&] {
        return FormBinder::namedText(frmCambiaPassword, QStringLiteral("lblMemory"));
    };

    fill(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    clickOK();
    EXPECT_EQ(msgs.texts(), QStringList{kOldWrong});
    EXPECT_EQ(holders(frmCambiaPassword, old), "");
    EXPECT_EQ(lblMemory(), QString());

    // The right old password (typed as the user types it), the confirmation wrong.
    fill(QStringLiteral("segreta"), QStringLiteral("nuova"), QStringLiteral("altra"));
    clickOK();
    EXPECT_EQ(msgs.lastText(), kNotConfirmed);
    EXPECT_EQ(holders(frmCambiaPassword, old), "");
    EXPECT_EQ(lblMemory(), QString());

    // Typed exactly as it is stored, then Chiudi: what was typed goes with the window.
    fill(QStringLiteral("SEGRETA"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);
    ASSERT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_EQ(holders(frmCambiaPassword, old), "");
    EXPECT_EQ(lblMemory(), QString());

    // Opened again, the change made: the window closes holding neither password.
    QTest::mouseClick(child<QPushButton>(frmPassword, "btnCambiaPassword"), Qt::LeftButton);
    ASSERT_TRUE(frmCambiaPassword->isVisible());
    fill(QStringLiteral("segreta"), QStringLiteral("NUOVA"), QStringLiteral("NUOVA"));
    clickOK();
    EXPECT_EQ(msgs.lastText(), kDone);
    ASSERT_EQ(TCrypt::Desencripta(storedValue()), QStringLiteral("NUOVA"));
    ASSERT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_EQ(
        holders(frmCambiaPassword, old + QStringList{QStringLiteral("NUOVA"),
                                                     TCrypt::Encripta(QStringLiteral("NUOVA"))}),
        "");
    EXPECT_EQ(lblMemory(), QString());
}

TEST_F(ChangePassword, SuccessKeepsTheRestOfTheFileAndTheNewPasswordWorks)
{
    fill(QStringLiteral("quorvana"), QStringLiteral("  Città€ 42 "), QStringLiteral("Città€ 42"));
    clickOK();
    EXPECT_EQ(msgs.texts(), QStringList{kDone});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Plain);
    const QString value = TCrypt::Encripta(QStringLiteral("CITTà€ 42"));
    EXPECT_EQ(storedValue().size(), 2 * 9);
    EXPECT_EQ(stored(),
              "; file di accesso\r\n[Versione]\r\nNumero=3.0\r\n\r\n[Accesso]\r\nValore=" +
                  value.toLatin1() + "\r\nAltro=1\r\n");
    // The change window closes and the login comes back, empty.
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    ASSERT_TRUE(frmPassword->isVisible());
    auto *txt = child<QLineEdit>(frmPassword, "txtPassword");
    EXPECT_EQ(txt->text(), QString());
    EXPECT_EQ(FormBinder::namedText(frmPassword, QStringLiteral("lblMemory")), QString());

    msgs.clear();
    type(txt, QStringLiteral("quorvana"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Attenzione: password errata.")});
    type(txt, QStringLiteral("cittÀ€ 42"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(frmPassword->isVisible()) << "only A to Z change case: typed À is not à";
    txt->clear();
    type(txt, QStringLiteral(" città€ 42"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(ChangePassword, SingleCharacterAndChiudi)
{
    fill(QStringLiteral("QUORVANA"), QStringLiteral("x"), QStringLiteral("x"));
    clickOK();
    EXPECT_EQ(msgs.lastText(), kDone);
    EXPECT_EQ(TCrypt::Desencripta(storedValue()), QStringLiteral("X"));

    // Chiudi writes nothing; reopening empties the fields.
    QTest::mouseClick(child<QPushButton>(frmPassword, "btnCambiaPassword"), Qt::LeftButton);
    fill(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y"));
    const QByteArray before = stored();
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(stored(), before);
    QTest::mouseClick(child<QPushButton>(frmPassword, "btnCambiaPassword"), Qt::LeftButton);
    EXPECT_EQ(edit("txtPasswordOld")->text(), QString());
    EXPECT_EQ(edit("txtConferma")->text(), QString());
    EXPECT_EQ(ended, 0);
}

TEST_F(ChangePassword, NoFileMeansWrongOldPasswordAndBadFileIsReported)
{
    QFile::remove(dir.file(QStringLiteral("unins000.dll")));
    fill(QStringLiteral("quorvana"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    clickOK();
    EXPECT_EQ(msgs.lastText(), kOldWrong);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("unins000.dll"))));

    dir.write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=XYZW\r\n");
    fill(QStringLiteral("quorvana"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    clickOK();
    EXPECT_EQ(msgs.lastText(), kChangeFailure);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Plain);
    // The window stays open with its fields as they were.
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(edit("txtPasswordOld")->text(), QStringLiteral("quorvana"));
    EXPECT_EQ(edit("txtConferma")->text(), QStringLiteral("nuova"));
    EXPECT_EQ(stored(), QByteArray("[Accesso]\r\nValore=XYZW\r\n"));
}

// A rewrite of the password file that the system cuts short (a size limit, a full disk) is a
// failed change: the error, no success message, the old file byte for byte (the old password
// still opens the program), the window open with its fields.
TEST_F(ChangePassword, RewriteCutShortKeepsTheOldPassword)
{
    const QByteArray before = stored();
    const QString fresh(300, u'n');
    fill(QStringLiteral("quorvana"), fresh, fresh);
    {
        FileSizeLimit limit(before.size() + 50);
        clickOK();
    }
    EXPECT_EQ(msgs.texts(), QStringList{kChangeFailure});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Plain);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("unins000.dll")});
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(edit("txtPasswordNew")->text(), fresh);

    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);
    auto *txt = child<QLineEdit>(frmPassword, "txtPassword");
    type(txt, QStringLiteral("quorvana"));
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(frmAvvio->isVisible());
}

// A FIFO in place of the password file is no file: the login reports it at once instead of
// waiting forever for someone to write into it.
TEST_F(Login, PasswordFileThatIsNoRegularFileIsReported)
{
    QFile::remove(dir.file(QStringLiteral("unins000.dll")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.file(QStringLiteral("unins000.dll"))).constData(), 0600),
              0);
    showAndActivate(frmPassword);
    auto *txt = child<QLineEdit>(frmPassword, "txtPassword");
    type(txt, QStringLiteral("quorvana"));
    {
        const FifoWatch watch(dir.file(QStringLiteral("unins000.dll")));
        QTest::keyClick(txt, Qt::Key_Return);
        EXPECT_FALSE(watch.readerCameIn()) << "the FIFO was opened for reading";
    }
    EXPECT_EQ(msgs.texts(), QStringList{kReadFailure});
    EXPECT_TRUE(frmPassword->isVisible());
}
