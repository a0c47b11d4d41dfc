#include "test_login_support.h"

#include "common/kit/AreaWindow.h"

#include <QPlainTextEdit>

namespace {

// The member pointer lets one table serve two uses: SetUp stores a window through areas.*c.area,
// and the tests read the same slot back to see whether the right window opened.
struct AreaCase {
    const char *key;                           // img<key> and btn<key>
    QPointer<QWidget> StartScreenAreas::*area; // the area window it shows
};

// The keyboard test picks entries by position (0, 2 and 4), so a new entry belongs at the end or
// those numbers must change with it. This is not the Tab order: Scadenzario is last here but the
// fifth stop there.
const QList<AreaCase> kAreas = {
    {"Clienti", &StartScreenAreas::clienti},
    {"Fornitori", &StartScreenAreas::fornitori},
    {"Magazzino", &StartScreenAreas::magazzino},
    {"Inventario", &StartScreenAreas::inventario},
    {"Fatture", &StartScreenAreas::fatture},
    {"Preventivi", &StartScreenAreas::preventivi},
    {"DDT", &StartScreenAreas::ddt},
    {"Interventi", &StartScreenAreas::interventi},
    {"Contratti", &StartScreenAreas::contratti},
    {"Scadenzario", &StartScreenAreas::scadenzario},
};

} // namespace

class StartScreen : public StartFixture
{
protected:
    void SetUp() override
    {
        // Must come first: it creates frmAvvio and registers it with AreaWindow as the screen to
        // come back to, which the tests rely on when they close an area.
        StartFixture::SetUp();
        // Stand-ins for the area windows the program hands the start screen: each returns to
        // it when it closes, as every area window does.
        for (const AreaCase &c : kAreas) {
            auto *area = new AreaWindow;
            area->setObjectName(QStringLiteral("frm") + QString::fromLatin1(c.key));
            areas.*c.area = area;
        }
        frmAvvio->setAreas(areas);
        // The stored password is in capitals and the one entered below is in small letters, so the
        // tests reach the start screen only if the login accepts that difference.
        install(QStringLiteral("QUORVANA"));
        frmPassword->show();
        FormBinder::setNamedText(frmPassword, QStringLiteral("txtPassword"),
                                 QStringLiteral("quorvana"));
        frmPassword->cmdOKClick();
    }
    // The area windows have no parent, so they are deleted here, before the base class deletes the
    // start screen. A QPointer whose window is already gone reads as null, and deleting null does
    // nothing.
    void TearDown() override
    {
        for (const AreaCase &c : kAreas)
            delete (areas.*c.area).data();
        StartFixture::TearDown();
    }
    StartScreenAreas areas;
    // A failed ASSERT leaves this helper only, not the calling test, which goes on with its own
    // checks. The visibility check means the start screen has to be back on view before the next
    // click.
    void click(const QString &name)
    {
        QWidget *w = frmAvvio->findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Counts over the whole application, login window included, so a result of 1 after opening an
    // area shows that nothing else stayed open.
    int visibleTopLevels() const
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->isWindow();
        return n;
    }
};

TEST_F(StartScreen, ShownAfterLoginMaximisedWithItsCaption)
{
    ASSERT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_EQ(frmAvvio->windowTitle(), QStringLiteral(" Rudadava Quorvana 3.0"));
    // Tests the one flag, since the window state can combine several.
    EXPECT_TRUE(frmAvvio->windowState() & Qt::WindowMaximized);
    for (const char *name : {"imgLogo", "imgSottotitolo", "imgTecnico", "imgGuida", "imgInfo",
                             "imgCopyright", "imgEsci", "imgSito"}) {
        auto *img = child<QLabel>(frmAvvio, name);
        ASSERT_NE(img, nullptr);
        EXPECT_FALSE(img->pixmap().isNull()) << name;
    }
}

// The large picture and its small twin do the same: show the area, hide the start screen;
// closing the area brings the start screen back.
TEST_F(StartScreen, EachAreaPictureAndItsButtonOpenTheSameArea)
{
    for (const AreaCase &c : kAreas) {
        for (const QString &prefix : {QStringLiteral("img"), QStringLiteral("btn")}) {
            const QString name = prefix + QString::fromLatin1(c.key);
            click(name);
            QWidget *area = areas.*c.area;
            EXPECT_TRUE(area->isVisible()) << name.toStdString();
            EXPECT_FALSE(frmAvvio->isVisible()) << name.toStdString();
            EXPECT_EQ(visibleTopLevels(), 1) << name.toStdString();
            area->close();
            EXPECT_FALSE(area->isVisible());
            EXPECT_TRUE(frmAvvio->isVisible()) << name.toStdString();
        }
    }
    // Hiding the start screen behind an area and coming back, twenty times over, must not count as
    // ending the program.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(msgs.count(), 0);
}

// An area handed as a function is made by the first click on its picture, and the same window
// opens on every later click.
TEST_F(StartScreen, AnAreaHandedAsAFunctionIsMadeOnFirstOpenOnly)
{
    int made = 0;
    QPointer<AreaWindow> window;
    StartScreenAreaFactories factories;
    // The function keeps its own window and returns it again, so made counts windows built, not
    // calls received.
    factories.clienti = [&]() -> QWidget * {
        if (!window) {
            ++made;
            window = new AreaWindow;
        }
        return window;
    };
    // Replaces the windows handed over in SetUp. Only clienti has a function here, which is why
    // the click on imgFornitori further down opens nothing.
    frmAvvio->setAreas(factories);
    EXPECT_EQ(made, 0);
    for (const char *name : {"imgClienti", "btnClienti"}) {
        click(QString::fromLatin1(name));
        ASSERT_TRUE(window) << name;
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_FALSE(frmAvvio->isVisible()) << name;
        window->close();
        EXPECT_TRUE(frmAvvio->isVisible()) << name;
    }
    EXPECT_EQ(made, 1);
    click(QStringLiteral("imgFornitori")); // an area with no window: nothing happens
    EXPECT_TRUE(frmAvvio->isVisible());
    // This window is not in areas, so TearDown would not delete it.
    delete window.data();
}

// Tab walks the areas in reading order (the button twin is the same stop), then the tools;
// Return, Enter and Space open the focused area as a click does.
TEST_F(StartScreen, AreasAreReachedWithTabAndOpenFromTheKeyboard)
{
    // Qt reports a focus widget only while its window is active.
    QApplication::setActiveWindow(frmAvvio);
    QWidget *first = child<QWidget>(frmAvvio, "imgClienti");
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    QStringList visited;
    // Ten areas and five tools make 15 stops. Each name is noted before Tab is pressed, so the
    // fifteenth Tab has already gone round to the first picture.
    for (int i = 0; i < 15; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected{"imgClienti",     "imgFornitori", "imgMagazzino",  "imgInventario",
                               "imgScadenzario", "imgFatture",   "imgPreventivi", "imgDDT",
                               "imgInterventi",  "imgContratti", "imgGuida",      "imgInfo",
                               "imgCopyright",   "imgEsci",      "imgSito"};
    EXPECT_EQ(visited.join(u' '), expected.join(u' '));
    EXPECT_EQ(QApplication::focusWidget(), first); // round again
    QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("imgSito"));

    // The focused picture shows it: its look differs from the unfocused one.
    auto *pic = child<QLabel>(frmAvvio, "imgFornitori");
    // Focus is on imgSito at this point, so this grab shows the picture unfocused.
    const QImage plain = pic->grab().toImage();
    pic->setFocus(Qt::TabFocusReason);
    EXPECT_NE(pic->grab().toImage(), plain);

    const struct {
        const char *picture;
        Qt::Key key;
        // Position in kAreas: 0 is Clienti, 2 Magazzino, 4 Fatture.
        int area;
    } keys[] = {{"imgClienti", Qt::Key_Return, 0},
                {"imgMagazzino", Qt::Key_Space, 2},
                {"imgFatture", Qt::Key_Enter, 4}};
    for (const auto &k : keys) {
        QWidget *w = child<QWidget>(frmAvvio, k.picture);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, k.key);
        QWidget *area = areas.*kAreas.at(k.area).area;
        EXPECT_TRUE(area->isVisible()) << k.picture;
        EXPECT_FALSE(frmAvvio->isVisible()) << k.picture;
        area->close();
        EXPECT_TRUE(frmAvvio->isVisible()) << k.picture;
    }
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(StartScreen, ClosingItOrItsExitPictureEndsTheProgram)
{
    frmAvvio->close();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(frmPassword->isVisible());
    // The end handler only counts, so the window can be shown again and closed the second way.
    frmAvvio->show();
    click(QStringLiteral("imgEsci"));
    EXPECT_EQ(ended, 2);
}

TEST_F(StartScreen, SiteStripOpensTheMakersAddress)
{
    RecordingDesktop desktop;
    click(QStringLiteral("imgSito"));
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0], QUrl(QStringLiteral("https://www.quorvana.example")));
}

TEST_F(StartScreen, GuideShowsTheGeneralHelpAndItsPdfLink)
{
    RecordingDesktop desktop;
    QString topic, text;
    // The driver must exist before the click: the dialog runs its event loop inside that click,
    // and the driver's timer is what acts on it there. The texts are copied out for checking once
    // the dialog has closed.
    ModalDriver driver([&](QWidget *dlg) {
        EXPECT_EQ(dlg->parentWidget(), frmAvvio);
        topic = FormBinder::namedText(dlg, QStringLiteral("lblTitolo"));
        text = FormBinder::namedText(dlg, QStringLiteral("txtGuida"));
        auto *link = dlg->findChild<QWidget *>(QStringLiteral("lnkWeb"));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QTest::mouseClick(dlg->findChild<QWidget *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    });
    click(QStringLiteral("imgGuida"));
    EXPECT_EQ(driver.seen, 1);
    EXPECT_EQ(topic, QStringLiteral("Uno sguardo a Rudadava Quorvana 3.0."));
    // 79 parts mean 78 blank lines between paragraphs.
    EXPECT_EQ(text.split(QStringLiteral("\n\n")).size(), 79);
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "L'utente resterà piacevolmente sorpreso nel constatare come il software richieda tempi "
        "di apprendimento praticamente nulli.")));
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0].toLocalFile(), dir.file(QStringLiteral("Guida.pdf")));
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(StartScreen, AboutWindowMailLink)
{
    RecordingDesktop desktop;
    ModalDriver driver([&](QWidget *dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral(" Informazioni su Rudadava Quorvana 3.0"));
        EXPECT_EQ(dlg->size(), QSize(473, 579));
        EXPECT_EQ(FormBinder::namedText(dlg, QStringLiteral("lnkWeb")),
                  QStringLiteral("assistenza@quorvana.example"));
        // The address text and the mail picture must open the same target, hence two equal
        // entries.
        for (const char *name : {"lnkWeb", "imgEmail"}) {
            auto *w = dlg->findChild<QWidget *>(QString::fromLatin1(name));
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        }
        QTest::mouseClick(dlg->findChild<QWidget *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    });
    click(QStringLiteral("imgInfo"));
    EXPECT_EQ(driver.seen, 1);
    ASSERT_EQ(desktop.urls.size(), 2);
    EXPECT_EQ(desktop.urls[0], desktop.urls[1]);
    // The expected address goes through the same conversion from the quoted text, spaces included,
    // so the comparison does not depend on how they are encoded.
    EXPECT_EQ(desktop.urls[0], DesktopOpener::targetUrl(QStringLiteral(
                                   "\"mailto:assistenza@quorvana.example?subject=Software Rudadava "
                                   "Quorvana 3.0&body=Salve, desidererei avere le seguenti "
                                   "informazioni sul software in oggetto:\"")));
}

TEST_F(StartScreen, CopyrightWindowWebLink)
{
    RecordingDesktop desktop;
    ModalDriver driver([&](QWidget *dlg) {
        EXPECT_EQ(dlg->size(), QSize(661, 467));
        EXPECT_TRUE(dlg->windowTitle().contains(QStringLiteral("Rudadava Quorvana 3.0")));
        EXPECT_TRUE(dlg->windowTitle().contains(QStringLiteral("Copyright")));
        // Picture first, then text link; both must lead to the same site.
        for (const char *name : {"imgWeb", "lnkWeb"}) {
            auto *w = dlg->findChild<QWidget *>(QString::fromLatin1(name));
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        }
        QTest::mouseClick(dlg->findChild<QWidget *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    });
    click(QStringLiteral("imgCopyright"));
    EXPECT_EQ(driver.seen, 1);
    ASSERT_EQ(desktop.urls.size(), 2);
    for (const QUrl &u : desktop.urls)
        EXPECT_EQ(u, QUrl(QStringLiteral("https://www.quorvana.example")));
}
