#pragma once
// The windows of the program's start, created as the program creates them, in a fresh
// program folder with the message seam faked and the end of the program recorded.
#include "TestSupport.h"

#include "common/kit/AreaWindow.h"
#include "common/kit/FormBinder.h"
#include "common/seams/DesktopOpener.h"
#include "shell/TCrypt.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

// Runs `inspect` on the next modal window once its event loop runs, then closes it; the
// driver stops when it goes out of scope, so a window that never comes cannot hang the test.
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QWidget *)> inspect) : m_inspect(std::move(inspect))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            m_timer.stop();
            ++seen;
            m_inspect(modal);
            if (modal->isVisible())
                modal->close();
        });
        m_timer.start();
    }
    int seen = 0;

private:
    std::function<void(QWidget *)> m_inspect;
    QTimer m_timer;
};

// Records what the file opener is asked to open.
struct RecordingDesktop : DesktopSink {
    RecordingDesktop() { DesktopOpener::setDesktopSink(this); }
    ~RecordingDesktop() override { DesktopOpener::setDesktopSink(nullptr); }
    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return true;
    }
    QList<QUrl> urls;
};

class StartFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TfrmAvvio::setEndProgramHandler([this] { ++ended; });
        frmPassword = new TfrmPassword;
        frmAvvio = new TfrmAvvio;
        AreaWindow::setStartScreen(frmAvvio);
        frmCambiaPassword = new TfrmCambiaPassword;
        frmPassword->setNextWindows(frmAvvio, frmCambiaPassword);
        QObject::connect(frmCambiaPassword, &TfrmCambiaPassword::closed, frmPassword,
                         &TfrmPassword::comeBack);
    }
    void TearDown() override
    {
        delete frmCambiaPassword;
        delete frmAvvio;
        delete frmPassword;
        AreaWindow::setStartScreen(nullptr);
        TfrmAvvio::setEndProgramHandler({});
    }

    // The password file as the installation writes it, with more sections around it.
    QByteArray passwordFile(const QString &password) const
    {
        return "; file di accesso\r\n[Versione]\r\nNumero=3.0\r\n\r\n[Accesso]\r\nValore=" +
               TCrypt::Encripta(password).toLatin1() + "\r\nAltro=1\r\n";
    }
    void install(const QString &password) const
    {
        dir.write(QStringLiteral("unins000.dll"), passwordFile(password));
    }
    QByteArray stored() const { return dir.read(QStringLiteral("unins000.dll")); }

    // The login, start and password-change windows, made and wired as the program does.
    TfrmPassword *frmPassword = nullptr;
    TfrmAvvio *frmAvvio = nullptr;
    TfrmCambiaPassword *frmCambiaPassword = nullptr;

    template <class T = QWidget> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Types any text, sending characters QTest::keyClicks cannot.
    static void type(QWidget *w, const QString &text)
    {
        for (const QChar ch : text) {
            if (ch.unicode() < 128)
                QTest::keyClick(w, ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // The names of the controls Tab visits from `first`, once round.
    static QStringList tabOrder(QWidget *first)
    {
        QStringList names;
        QWidget *w = first;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                names << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w != first);
        return names;
    }
    static void showAndActivate(QWidget *w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWaitForWindowExposed(w);
    }

    TestFolder dir;
    FakeMessages msgs;
    int ended = 0;
};
