/*
 * Tests the help window and the general help text of the start screen. A caller creates the
 * window, fills its title and text by control name and shows it; the first test follows that path
 * up to closing and freeing. The second replaces the program folder and the desktop, then clicks
 * the link and the picture to see which file would open. The last needs no window: it checks the
 * paragraphs of the text and the order of their subjects.
 */
#include "test_login_support.h"

#include "common/dialogs/TfrmGuida.h"
#include "common/kit/WindowPictures.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>

// The help window as every caller uses it: create, fill topic and text, show, free.
class HelpWindow : public ::testing::Test
{
protected:
    // The link shows its state through the WindowText colour of its palette, so that is what is
    // read. The label must exist, as the pointer is not checked.
    static QColor linkColour(QWidget *dlg)
    {
        return dlg->findChild<QLabel *>(QStringLiteral("lnkWeb"))
            ->palette()
            .color(QPalette::WindowText);
    }
    FakeMessages msgs;
};

TEST_F(HelpWindow, ShowsTheCallersTopicAndText)
{
    TestFolder dir;
    // Allocated and deleted by hand, as callers do. The window must therefore only hide when
    // closed: if it deleted itself, the delete at the end would free it twice.
    auto *dlg = new TfrmGuida;
    // The title the window carries before a caller sets its own.
    EXPECT_EQ(FormBinder::namedText(dlg, QStringLiteral("lblTitolo")),
              QStringLiteral("Argomento della guida."));
    FormBinder::setNamedText(
        dlg, QStringLiteral("lblTitolo"),
        QStringLiteral("Compilazione, archiviazione e stampa dei documenti fiscali."));
    FormBinder::setNamedText(dlg, QStringLiteral("txtGuida"),
                             QStringLiteral("Primo paragrafo: è così.\r\n\r\nSecondo paragrafo."));
    dlg->show();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
    EXPECT_EQ(dlg->size(), QSize(670, 572));
    // Resizable: the text takes the room of a larger window.
    auto *text = dlg->findChild<QWidget *>(QStringLiteral("txtGuida"));
    // Kept before the resize to measure the growth. The window gains 330 by 188 pixels and the
    // text must gain at least 300 by 150, which leaves the layout some slack.
    const QSize before = text->size();
    EXPECT_LT(dlg->minimumSize().width(), 670);
    EXPECT_EQ(dlg->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    dlg->resize(1000, 760);
    // Lets pending layout events run before the sizes are read.
    QApplication::processEvents();
    EXPECT_EQ(dlg->size(), QSize(1000, 760));
    EXPECT_GE(text->width(), before.width() + 300);
    EXPECT_GE(text->height(), before.height() + 150);
    dlg->resize(670, 572);
    EXPECT_EQ(FormBinder::namedText(dlg, QStringLiteral("lblTitolo")),
              QStringLiteral("Compilazione, archiviazione e stampa dei documenti fiscali."));
    auto *memo = dlg->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The two line breaks make three blocks, the middle one empty. The text comes back with plain
    // line feeds although it was set with carriage returns as well.
    EXPECT_EQ(memo->document()->blockCount(), 3);
    EXPECT_EQ(memo->toPlainText(),
              QStringLiteral("Primo paragrafo: è così.\n\nSecondo paragrafo."));
    EXPECT_EQ(FormBinder::namedText(dlg, QStringLiteral("lnkWeb")),
              QStringLiteral("Visualizza guida in formato PDF"));
    QTest::mouseClick(dlg->findChild<QWidget *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    delete dlg;
    EXPECT_EQ(msgs.count(), 0);
}

// The manual opens from the program folder whatever its name holds; the link turns orange
// while pressed and dark blue again after.
TEST_F(HelpWindow, PdfLinkAndPictureOpenTheManualOfTheProgramFolder)
{
    QTemporaryDir parent;
    // Blanks, quotes, a dollar sign, backquotes and a semicolon all mean something to a shell, so
    // the path arrives unchanged only if it is handled as a plain file name.
    const QString folder =
        parent.filePath(QStringLiteral("Programmi \"Quorvana\" $HOME `id`; 3.0"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ProgramFolder::setOverride(folder);
    RecordingDesktop desktop;
    TfrmGuida dlg;
    dlg.show();
    for (const char *name : {"lnkWeb", "imgPDF"}) {
        auto *w = dlg.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        // Press and release are sent apart, since the pressed colour can be seen only between
        // them. Pressing the picture must colour the link as well.
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        EXPECT_EQ(linkColour(&dlg), WindowPictures::kLinkPressed) << name;
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
        EXPECT_EQ(linkColour(&dlg), WindowPictures::kLinkColour) << name;
    }
    ProgramFolder::setOverride(QString());
    // One address for each of the two controls: a click that opened the manual twice, or not at
    // all, would change the count.
    ASSERT_EQ(desktop.urls.size(), 2);
    for (const QUrl &u : desktop.urls)
        EXPECT_EQ(u.toLocalFile(), folder + QStringLiteral("/Guida.pdf"));
}

TEST_F(HelpWindow, GeneralHelpTextFollowsTheTourInOrder)
{
    const QStringList paragraphs = TfrmAvvio::generalHelpText().split(QStringLiteral("\r\n\r\n"));
    // Paragraphs are parted by an empty line, so adding, joining or splitting one means updating
    // this number.
    ASSERT_EQ(paragraphs.size(), 79);
    EXPECT_FALSE(TfrmAvvio::generalHelpText().contains(u'#'));
    EXPECT_TRUE(paragraphs.first().contains(QStringLiteral("elettrodomestici")));
    // Landmarks of the tour, each later than the one before.
    const QStringList landmarks = {
        QStringLiteral("Le aree"),
        QStringLiteral("ricontattare"),
        QStringLiteral("Duplica"),
        QStringLiteral("fino a tre file"),
        QStringLiteral("condizioni generali"),
        QStringLiteral("da riconsegnare"),
        QStringLiteral("riepilogo degli incassi"),
        QStringLiteral("segnale sonoro"),
        QStringLiteral("Scorpora"),
        QStringLiteral("Tipologia"),
        QStringLiteral("inventario"),
        QStringLiteral("fornitori"),
        QStringLiteral("quattro decimali"),
        QStringLiteral("Saldata"),
        QStringLiteral("grafici"),
        QStringLiteral("foglio di calcolo"),
        QStringLiteral("QUORVANA"),
    };
    // Index of the paragraph where the last landmark was found. The next search starts at that
    // same paragraph, so two landmarks may share one, but none may come earlier.
    int at = 0;
    for (const QString &mark : landmarks) {
        int found = -1;
        // Stops at the first paragraph that holds the landmark, whatever its case; taking a later
        // match could skip past the landmarks that follow.
        for (int i = at; i < paragraphs.size() && found < 0; ++i)
            if (paragraphs[i].contains(mark, Qt::CaseInsensitive))
                found = i;
        ASSERT_GE(found, 0) << mark.toStdString();
        at = found;
    }
    EXPECT_TRUE(paragraphs.last().endsWith(QStringLiteral(
        "L'utente resterà piacevolmente sorpreso nel constatare come il software richieda tempi "
        "di apprendimento praticamente nulli.")));
}
