// A working session driven with the keyboard alone, on the program's own windows wired as the
// program wires them, at 1024x768: log in, make a customer, find it again, make an invoice
// with rows on two pages, save it and write its PDF. The driver only sends keys to the
// control that has the focus; it never clicks and never moves the focus itself.
#include "TestSupport.h"

#include "app/ProgramWindows.h"
#include "common/core/ArchiveCursor.h"
#include "common/core/Record.h"
#include "common/core/RecordFile.h"
#include "common/kit/KeyNavigation.h"
#include "common/kit/WindowRules.h"
#include "common/seams/DesktopOpener.h"
#include "documents/editor/DocumentEditor.h"
#include "shell/TCrypt.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

QString focusName()
{
    QWidget *w = focused();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// The window manager's part, which the offscreen screen does not play: when the active
// window goes away, the window the user worked in before it becomes active again.
class WindowManager : public QObject
{
public:
    WindowManager()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now) {
                m_stack.removeAll(now->window());
                m_stack.append(now->window());
            }
        });
    }
    void restack()
    {
        if (QApplication::activeWindow())
            return;
        while (!m_stack.isEmpty() && (!m_stack.last() || !m_stack.last()->isVisible()))
            m_stack.removeLast();
        if (!m_stack.isEmpty()) {
            m_stack.last()->activateWindow();
            QTest::qWaitForWindowActive(m_stack.last());
        }
    }

private:
    QList<QPointer<QWidget>> m_stack;
};

WindowManager *windowManager = nullptr;

// Lets the windows open, close and activate as they do between two keys of the user.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
        if (windowManager)
            windowManager->restack();
    }
}

// One key to the control that has the focus, as the keyboard sends it.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *to = focused();
    ASSERT_NE(to, nullptr) << "no control has the focus for key " << key;
    QTest::keyClick(to, key, mods);
    settle();
}

void type(const QString &text)
{
    QWidget *to = focused();
    ASSERT_NE(to, nullptr) << "no control has the focus to type " << qPrintable(text);
    QTest::keyClicks(to, text);
    settle();
}

// Tab (or Shift+Tab) until the control `name` has the focus; the controls passed are named
// when it is never reached.
void tabTo(const QString &name, bool back = false)
{
    QStringList passed;
    for (int i = 0; i < 120 && focusName() != name; ++i) {
        passed << focusName();
        press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    ASSERT_EQ(focusName(), name) << qPrintable(passed.join(u' '));
}

// Runs `steps` in the next modal window once its own event loop runs: the keys that open a
// modal window return only when it closes. A window left open by the steps is closed, and a
// window that never comes ends the wait, so a fault cannot hang the test.
class InModal
{
public:
    explicit InModal(std::function<void(QWidget *)> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || QApplication::activeWindow() != modal || !focused()) {
                if (++m_waited > 500)
                    m_timer.stop();
                return;
            }
            m_timer.stop();
            ran = true;
            m_steps(modal);
            if (modal->isVisible()) {
                leftOpen = true;
                modal->close();
            }
        });
        m_timer.start();
    }
    bool ran = false;
    bool leftOpen = false;

private:
    std::function<void(QWidget *)> m_steps;
    QTimer m_timer;
    int m_waited = 0;
};

QWidget *activeWindow() { return QApplication::activeWindow(); }

// What the program hands the desktop to open.
struct Desktop : DesktopSink {
    Desktop() { DesktopOpener::setDesktopSink(this); }
    ~Desktop() override { DesktopOpener::setDesktopSink(nullptr); }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

QString text(QWidget *window, const char *name)
{
    QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

} // namespace

class KeyboardJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KeyNavigation::install();
        TfrmAvvio::setEndProgramHandler([] {});
        // The installation's password file, nothing else: a fresh program folder.
        dir.write(QStringLiteral("unins000.dll"),
                  "[Accesso]\r\nValore=" + TCrypt::Encripta(QStringLiteral("QUORVANA")).toLatin1() +
                      "\r\n");
        made = ProgramWindows::build();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<AreaWindow *>(w) || w == made.login)
                w->hide();
        delete made.login;
        TfrmAvvio::setEndProgramHandler({});
    }

    TestFolder dir;
    FakeMessages msgs;
    Desktop desktop;
    ProgramWindows::Made made{};
};

TEST_F(KeyboardJourney, ACustomerAndAnInvoiceFromTheKeyboardAlone)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));

    // Log in.
    made.login->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(made.login));
    settle();
    ASSERT_EQ(focusName(), "txtPassword");
    type(QStringLiteral("quorvana"));
    press(Qt::Key_Return);
    QWidget *start = activeWindow();
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->objectName(), "frmAvvio");

    // Clienti from the start screen: its first picture has the focus.
    ASSERT_EQ(focusName(), "imgClienti");
    press(Qt::Key_Return);
    QWidget *card = activeWindow();
    ASSERT_EQ(card->objectName(), "frmClienti");

    // A new customer: a name, and a due date reached by Tab; Ctrl+S saves it.
    press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(focusName(), "txtCliente");
    type(QStringLiteral("Rossi Mario"));
    tabTo(QStringLiteral("txtDataScade"));
    type(QStringLiteral("31/12/2030"));
    msgs.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(msgs.texts(), QStringList{ArchiveCursor::kInserted});
    EXPECT_EQ(text(card, "lblPosizione"), "1");

    // Find it again: Ctrl+F, the name in the first criterion, Tab to Cerca, Return lists it,
    // Tab to the list, Down, Return opens it.
    press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(text(card, "txtCliente"), "");
    InModal search([](QWidget *find) {
        EXPECT_EQ(focusName(), "txtCliente");
        type(QStringLiteral("rossi"));
        tabTo(QStringLiteral("btnCerca"));
        press(Qt::Key_Return);
        EXPECT_EQ(text(find, "lblTrovate"), "Il presente riepilogo contiene 1 schede.");
        tabTo(QStringLiteral("lstRecords"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(search.ran);
    EXPECT_FALSE(search.leftOpen);
    EXPECT_EQ(text(card, "txtCliente"), "Rossi Mario");
    EXPECT_EQ(text(card, "txtDataScade"), "31/12/2030");
    EXPECT_EQ(text(card, "lblPosizione"), "1");

    // Esci by Tab and Space: back to the start screen.
    tabTo(QStringLiteral("cmdEsci"));
    press(Qt::Key_Space);
    ASSERT_EQ(activeWindow(), start);

    // Fatture by Tab and Return; Return, Return through the year chooser.
    tabTo(QStringLiteral("imgFatture"));
    press(Qt::Key_Return);
    QWidget *chooser = activeWindow();
    ASSERT_EQ(chooser->objectName(), "frmMenuFatture");
    EXPECT_EQ(focusName(), "txtAnnoFatture");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    auto *editor = qobject_cast<DocumentEditor *>(activeWindow());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "frmFatture");

    // Ctrl+N; the customer by F4 from its field; a row 1 and a row 6 reached by Tab.
    press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(focusName(), "txtCliente");
    InModal picker([](QWidget *) {
        type(QStringLiteral("rossi"));
        tabTo(QStringLiteral("btnCerca"));
        press(Qt::Key_Return);
        tabTo(QStringLiteral("lstRecords"));
        press(Qt::Key_Return);
    });
    press(Qt::Key_F4);
    ASSERT_TRUE(picker.ran);
    EXPECT_FALSE(picker.leftOpen);
    EXPECT_EQ(editor->text(QStringLiteral("txtCliente")), "Rossi Mario");

    tabTo(QStringLiteral("txtQuant01"));
    type(QStringLiteral("2"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "txtDesc01");
    type(QStringLiteral("Filtro"));
    press(Qt::Key_Tab);
    type(QStringLiteral("10"));
    tabTo(QStringLiteral("txtQuant06"));
    EXPECT_EQ(editor->visiblePage(), 2);
    type(QStringLiteral("3"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type(QStringLiteral("Guarnizione"));
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "txtPrezzo06");
    type(QStringLiteral("2,5"));

    msgs.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(msgs.texts(), QStringList{ArchiveCursor::kInserted});
    EXPECT_EQ(editor->text(QStringLiteral("txtImporto01")), "20,00");
    EXPECT_EQ(editor->text(QStringLiteral("txtImporto06")), "7,50");
    EXPECT_EQ(editor->text(QStringLiteral("lblPosizione")), "1");
    {
        RecordFile archive(editor->archivePath(), *editor->variant().layout);
        Record saved(*editor->variant().layout);
        ASSERT_TRUE(archive.open());
        ASSERT_TRUE(archive.read(1, saved));
        EXPECT_EQ(saved.text(QStringLiteral("Cliente")), "Rossi Mario");
        EXPECT_EQ(saved.text(QStringLiteral("Importo"), 1), "20,00");
        EXPECT_EQ(saved.text(QStringLiteral("Importo"), 6), "7,50");
    }

    // PageUp shows row 1 again.
    press(Qt::Key_PageUp);
    EXPECT_EQ(editor->visiblePage(), 1);
    EXPECT_TRUE(editor->control(QStringLiteral("txtQuant01"))->isVisible());

    // The PDF command by Tab and Space; Return in its dialog writes the invoice's PDF.
    InModal pdf([](QWidget *) { press(Qt::Key_Return); });
    EXPECT_EQ(focusName(), "txtPrezzo01");
    tabTo(QStringLiteral("cmdPDF"), true);
    press(Qt::Key_Space);
    ASSERT_TRUE(pdf.ran);
    EXPECT_FALSE(pdf.leftOpen);
    const QByteArray written = dir.read(QStringLiteral("Fattura.pdf"));
    EXPECT_TRUE(written.startsWith("%PDF")) << written.left(20).toStdString();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().toLocalFile(), dir.file(QStringLiteral("Fattura.pdf")));
    EXPECT_EQ(activeWindow(), editor);
}

// The screen of the session is the small one the program is made for: 1024x768.
int main(int argc, char **argv)
{
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/qv-screen-XXXXXX.json"));
    if (screens.open()) {
        screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                         "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/qv-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // As the program's main does.
    WindowRules::install();
    WindowManager manager;
    windowManager = &manager;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
