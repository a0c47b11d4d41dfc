/*
 * Builds the hub window in its constructor: a fixed-size panel with ten area pictures and their
 * button twins, four tools and a site strip, all ClickLabels wired to slots. A click on an area
 * goes through guarded to its slot, which hands the matching factory in m_areas to openArea; that
 * shows the area's window and hides this one. setAreas has to fill m_areas before an area click
 * can open a window. Closing the window and the Esci tool both lead to endProgram, which calls the
 * process-wide g_endProgram or, when that is empty, quits the application.
 */
#include "shell/TfrmAvvio.h"

#include "common/core/Caption.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/FormBinder.h"
#include "common/kit/WindowPictures.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/DesktopOpener.h"
#include "shell/ShellPictures.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QScreen>

// The manual's text is compiled into the shell library, which is static.
static void initShellResources() { Q_INIT_RESOURCE(TfrmAvvio); }

namespace {

// One handler for the whole process, not one per window; it starts empty, which means a plain
// quit.
std::function<void()> g_endProgram;

// Runs a start-screen command so that nothing it meets in another window escapes into the
// event loop (which would end the program).
void guarded(TfrmAvvio *screen, void (TfrmAvvio::*handler)(), const QString &command)
{
    // The lambda holds screen and handler by reference, so it is valid only while this call lasts
    // and must not be kept for later.
    CommandGuard::run(command, [&] { (screen->*handler)(); });
}

// One row describes both twins of an area. The key must stay Latin-1 and match the slot's name,
// because buildAreas also makes the command name from it: "DDT" gives imgDDT, btnDDT and
// imgDDTClick.
struct Area {
    const char *key; // picture and button names: img<key>, btn<key>
    const char *caption;
    void (TfrmAvvio::*handler)();
};

// The order here is the order on screen, five to a row: DDT has index 7, so it lands in row 7 / 5
// = 1, column 7 % 5 = 2, counting from zero.
const Area kAreas[] = {
    {"Clienti", "Clienti", &TfrmAvvio::imgClientiClick},
    {"Fornitori", "Fornitori", &TfrmAvvio::imgFornitoriClick},
    {"Magazzino", "Magazzino", &TfrmAvvio::imgMagazzinoClick},
    {"Inventario", "Inventario", &TfrmAvvio::imgInventarioClick},
    {"Scadenzario", "Scadenzario", &TfrmAvvio::imgScadenzarioClick},
    {"Fatture", "Fatture", &TfrmAvvio::imgFattureClick},
    {"Preventivi", "Preventivi", &TfrmAvvio::imgPreventiviClick},
    {"DDT", "D.D.T.", &TfrmAvvio::imgDDTClick},
    {"Interventi", "Schede lavoro", &TfrmAvvio::imgInterventiClick},
    {"Contratti", "Contratti", &TfrmAvvio::imgContrattiClick},
};

// The help text lives in the manual's source: every paragraph that is not a heading.
QString helpFromManual()
{
    // Has to come before the file is opened: resources in a static library are not registered by
    // themselves, and the ":/shell" path would not be found.
    initShellResources();
    QFile f(QStringLiteral(":/shell/Guida.md"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList paragraphs;
    QString current;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString line : lines) {
        // Trimming also removes the carriage return left by splitting CR LF text at the line feed,
        // so such a blank line still counts as empty.
        line = line.trimmed();
        // A blank line or a heading ends the paragraph collected so far. For the lines "# Title",
        // "one", "two", "", "three" the result is two paragraphs, "one two" and "three".
        if (line.isEmpty() || line.startsWith(u'#')) {
            if (!current.isEmpty())
                paragraphs << current;
            current.clear();
            continue;
        }
        current += current.isEmpty() ? line : u' ' + line;
    }
    // The last paragraph has no blank line after it when the text ends without one, so it is added
    // here.
    if (!current.isEmpty())
        paragraphs << current;
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(Caption::program());
    // Sets the default locale before any child widget is made, since a widget takes up its locale
    // when it is created.
    FormCreate();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlSfondo"));
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, QColor(236, 240, 245));
    central->setPalette(pal);
    auto *panel = new QWidget(central);
    panel->setObjectName(QStringLiteral("pnlAvvio"));
    // The design area never grows or shrinks; the stretches around it take up the rest of the
    // window and keep it centred.
    panel->setFixedSize(1016, 713);
    auto *rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *cols = new QHBoxLayout;
    cols->addStretch();
    cols->addWidget(panel);
    cols->addStretch();
    rows->addStretch();
    rows->addLayout(cols);
    rows->addStretch();
    setCentralWidget(central);

    // The design area: header, two rows of five areas, the tools and the site strip.
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(39, 6, 39, 9);
    v->setSpacing(0);
    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addSpacing(8);
    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ShellPictures::logo(QSize(470, 84)));
    titles->addWidget(logo);
    auto *sub = new QLabel(panel);
    sub->setObjectName(QStringLiteral("imgSottotitolo"));
    sub->setPixmap(ShellPictures::subtitle(QSize(560, 26)));
    titles->addWidget(sub, 0, Qt::AlignRight);
    header->addLayout(titles);
    header->addStretch(1);
    auto *tech = new QLabel(panel);
    tech->setObjectName(QStringLiteral("imgTecnico"));
    tech->setPixmap(ShellPictures::technician(QSize(160, 124)));
    header->addWidget(tech, 0, Qt::AlignTop);
    v->addLayout(header);
    v->addSpacing(12);

    buildAreas(panel, v);
    v->addStretch(1);
    buildTools(panel, v);
    // Maximised; its normal size fills the screen too, for a desktop that does not maximise.
    QRect area(0, 0, 1016, 713);
    // Without a screen the design size at the origin stands in for the available area.
    if (const QScreen *s = screen())
        area = s->availableGeometry();
    // The window is never asked to be smaller than the design area: an available 1920 x 1040 is
    // used as it is, while 1000 x 700 becomes 1016 x 713.
    resize(area.size().expandedTo(QSize(1016, 713)));
    move(area.topLeft());
    setWindowState(Qt::WindowMaximized);
}

// The program's formats: Italian dates and the decimal comma, in force before any user action.
void TfrmAvvio::FormCreate() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

// Makes the clickable pictures for areas, tools and the site strip. The panel owns each label, so
// callers only place and connect it.
ClickLabel *TfrmAvvio::picture(QWidget *panel, const QString &name, const QPixmap &pm)
{
    auto *img = new ClickLabel(panel);
    img->setObjectName(name);
    img->setPixmap(pm);
    // A fixed size keeps the layouts from stretching the label, so the space that reacts to a
    // click is no larger than the picture.
    img->setFixedSize(pm.size());
    return img;
}

void TfrmAvvio::buildAreas(QWidget *panel, QBoxLayout *into)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(18);
    // The bound is written out and must equal the number of rows in kAreas: a larger one reads
    // past the table, a smaller one leaves areas without a picture.
    for (int i = 0; i < 10; ++i) {
        const Area &a = kAreas[i];
        const QString key = QString::fromLatin1(a.key);
        const QString caption = QString::fromUtf8(a.caption);
        ClickLabel *img =
            picture(panel, QStringLiteral("img") + key, ShellPictures::areaPicture(key, caption));
        ClickLabel *btn =
            picture(panel, QStringLiteral("btn") + key, ShellPictures::areaButton(caption));
        auto *cell = new QVBoxLayout;
        cell->setSpacing(6);
        cell->addWidget(img);
        cell->addWidget(btn);
        grid->addLayout(cell, i / 5, i % 5);
        img->setKeyboardReachable(true); // the button twin is the same area: Tab stops once
        // Both twins get the same handler and the same command name, built from the picture's
        // name, so the guard is told "imgClientiClick" whichever of the two was clicked.
        for (ClickLabel *source : {img, btn})
            connect(source, &ClickLabel::clicked, this,
                    [this, h = a.handler,
                     command = QStringLiteral("img") + key + QStringLiteral("Click")] {
                        guarded(this, h, command);
                    });
    }
    into->addLayout(grid);
}

void TfrmAvvio::buildTools(QWidget *panel, QBoxLayout *into)
{
    // Local to this call, unlike kAreas, so whatever a click needs later has to be copied out of
    // it.
    const struct {
        const char *name;
        const char *symbol;
        const char *caption;
        QColor colour;
        void (TfrmAvvio::*handler)();
    } tools[] = {
        {"imgGuida", "?", "Guida", QColor(36, 113, 163), &TfrmAvvio::imgGuidaClick},
        {"imgInfo", "i", "Informazioni", QColor(20, 143, 119), &TfrmAvvio::imgInfoClick},
        {"imgCopyright", "\u00A9", "Copyright", QColor(118, 68, 138),
         &TfrmAvvio::imgCopyrightClick},
        {"imgEsci", "power", "Esci", QColor(203, 67, 53), &TfrmAvvio::imgEsciClick},
    };
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    for (const auto &t : tools) {
        ClickLabel *img =
            picture(panel, QString::fromLatin1(t.name),
                    ShellPictures::toolPicture(QString::fromUtf8(t.symbol),
                                               QString::fromUtf8(t.caption), t.colour));
        auto *slot = new QHBoxLayout; // each tool centred in a slot of 150 pixels
        slot->addStretch(1);
        slot->addWidget(img);
        slot->addStretch(1);
        auto *holder = new QWidget(panel);
        holder->setFixedWidth(150);
        holder->setLayout(slot);
        row->addWidget(holder);
        img->setKeyboardReachable(true);
        // The handler and the command name are captured by value: a reference to t would dangle
        // once buildTools returns and the table is gone.
        connect(
            img, &ClickLabel::clicked, this,
            [this, h = t.handler, command = QString::fromLatin1(t.name) + QStringLiteral("Click")] {
                guarded(this, h, command);
            });
    }
    row->addStretch(1);
    into->addLayout(row);
    into->addSpacing(8);
    ClickLabel *site =
        picture(panel, QStringLiteral("imgSito"), ShellPictures::siteStrip(QSize(938, 44)));
    into->addWidget(site);
    site->setKeyboardReachable(true);
    connect(site, &ClickLabel::clicked, this, &TfrmAvvio::imgSitoClick);
}

// The area shows first, the start screen hides second; nothing is written into the area.
void TfrmAvvio::setAreas(const StartScreenAreas &a)
{
    // The values are matched by position to the members of StartScreenAreaFactories, whose order
    // differs from kAreas: scadenzario comes last here but fifth on screen. All members have one
    // type, so the compiler would accept two swapped entries and the wrong window would open.
    m_areas = {existingWindow(a.clienti),   existingWindow(a.fornitori),
               existingWindow(a.magazzino), existingWindow(a.inventario),
               existingWindow(a.fatture),   existingWindow(a.preventivi),
               existingWindow(a.ddt),       existingWindow(a.interventi),
               existingWindow(a.contratti), existingWindow(a.scadenzario)};
}

// Calls the factory on each click and does not delete the window it gets. An empty factory or a
// null window returns early with the start screen still visible, so the user is not left without a
// window.
void TfrmAvvio::openArea(const WindowFactory &make)
{
    QWidget *area = make ? make() : nullptr;
    if (!area)
        return;
    area->show();
    area->raise();
    area->activateWindow();
    hide();
}

// The ten area slots differ only in the factory they pass on. A new area needs a slot, a row in
// kAreas and a member in both area structures.
void TfrmAvvio::imgClientiClick() { openArea(m_areas.clienti); }
void TfrmAvvio::imgFornitoriClick() { openArea(m_areas.fornitori); }
void TfrmAvvio::imgMagazzinoClick() { openArea(m_areas.magazzino); }
void TfrmAvvio::imgInventarioClick() { openArea(m_areas.inventario); }
void TfrmAvvio::imgFattureClick() { openArea(m_areas.fatture); }
void TfrmAvvio::imgPreventiviClick() { openArea(m_areas.preventivi); }
void TfrmAvvio::imgDDTClick() { openArea(m_areas.ddt); }
void TfrmAvvio::imgInterventiClick() { openArea(m_areas.interventi); }
void TfrmAvvio::imgContrattiClick() { openArea(m_areas.contratti); }
void TfrmAvvio::imgScadenzarioClick() { openArea(m_areas.scadenzario); }

QString TfrmAvvio::generalHelpText()
{
    // The manual is read at the first call and kept for the rest of the run. An empty text from a
    // failed open is kept as well, with no second attempt.
    static const QString text = helpFromManual();
    return text;
}

void TfrmAvvio::imgGuidaClick() { CardDialogs::help(this, generalHelpTopic(), generalHelpText()); }

void TfrmAvvio::imgInfoClick()
{
    auto *dlg = new TfrmInfo(this);
    dlg->exec();
    delete dlg;
}

void TfrmAvvio::imgCopyrightClick()
{
    auto *dlg = new TfrmSplash(this);
    dlg->exec();
    delete dlg;
}

void TfrmAvvio::imgSitoClick() { DesktopOpener::open(webAddress()); }

void TfrmAvvio::imgEsciClick() { endProgram(); }

// Closing the start screen ends the program, whatever other window is hidden.
void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // Accepted first, so the close is already granted when the end-of-program handler runs.
    event->accept();
    FormClose();
}

void TfrmAvvio::FormClose() { endProgram(); }

void TfrmAvvio::endProgram()
{
    // A handler that is set replaces quitting altogether; the application does not quit here as
    // well.
    if (g_endProgram)
        g_endProgram();
    else
        QCoreApplication::quit();
}

void TfrmAvvio::setEndProgramHandler(std::function<void()> handler)
{
    g_endProgram = std::move(handler);
}
