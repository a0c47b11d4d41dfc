// The start panel of the schedule: the year to open, the calendar with the day and month
// lists, and the imminent-deadline signal with its banner, its OK button and its sound.
#include "common/seams/Clock.h"
#include "common/seams/ProgramFolder.h"
#include "schedule/TfrmScadenzario.h"

#include "common/core/OptionalModule.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/dialogs/YearChooser.h"
#include "common/kit/CardInput.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/RegularFile.h"
#include "modules/SoundModule.h"
#include "schedule/ScheduleBanner.h"
#include "schedule/ScheduleExports.h"
#include "schedule/ScheduleRules.h"

#include <QCalendarWidget>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace {

QLabel *text(QWidget *parent, const char *t)
{
    auto *l = new QLabel(QString::fromUtf8(t), parent);
    l->setWordWrap(false);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *banner(QWidget *parent, const char *name, bool deadlines)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(ScheduleBanner::picture(deadlines));
    l->setFixedSize(ScheduleBanner::kWidth, ScheduleBanner::kHeight);
    return l;
}

} // namespace

// The card built by the base becomes the card panel; the start panel sits in front of it.
void TfrmScadenzario::wrapPanels()
{
    QWidget *card = takeCentralWidget();
    auto *central = new QWidget(this);
    auto *v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    m_panContainer = new QWidget(central);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *cv = new QVBoxLayout(m_panContainer);
    cv->setContentsMargins(0, 0, 0, 0);
    card->setParent(m_panContainer);
    cv->addWidget(card);
    m_panAvvio = buildStartPanel();
    m_panAvvio->setParent(central);
    v->addWidget(m_panAvvio);
    v->addWidget(m_panContainer);
    m_panContainer->hide();
    setCentralWidget(central);
}

QWidget *TfrmScadenzario::buildStartPanel()
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *v = new QVBoxLayout(panel);

    auto *top = new QHBoxLayout;
    auto *yearBox = new QGroupBox(panel);
    auto *yv = new QVBoxLayout(yearBox);
    yv->addWidget(text(yearBox, "Indicare l'anno solare e premere Apri."));
    auto *yh = new QHBoxLayout;
    // Four digits however the text arrives: the path stays in the program folder.
    m_txtAnno = new YearEdit(yearBox);
    m_txtAnno->setObjectName(QStringLiteral("txtAnno"));
    m_txtAnno->setMaximumWidth(m_txtAnno->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                               24);
    auto *btnApri = button(yearBox, "btnApri", "Apri");
    yh->addWidget(m_txtAnno);
    yh->addWidget(btnApri);
    yh->addStretch();
    yv->addLayout(yh);
    yv->addWidget(text(yearBox, "Accedi all'archivio annuale per inserire o modificare le "
                                "scadenze."));
    yv->addStretch();
    auto *exits = new QHBoxLayout;
    auto *imgGuida = button(yearBox, "imgGuida", "Guida");
    auto *imgEsci = button(yearBox, "imgEsci", "Esci");
    exits->addWidget(imgGuida);
    exits->addWidget(imgEsci);
    exits->addStretch();
    yv->addLayout(exits);
    top->addWidget(yearBox, 1);

    auto *calBox = new QGroupBox(panel);
    auto *cv = new QVBoxLayout(calBox);
    for (const char *line :
         {"Selezionare una data dal calendario", "e fare clic sui pulsanti in calce per",
          "visualizzare le scadenze relative a", "un giorno o a un mese dell'anno."})
        cv->addWidget(text(calBox, line));
    m_calendar = new QCalendarWidget(calBox);
    m_calendar->setObjectName(QStringLiteral("calAppuntamenti"));
    m_calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setSelectedDate(Clock::today());
    // The days are read at 10 points at least, as every list of the program (half a point
    // more, so that rounding to whole pixels keeps them at 10).
    QFont days = m_calendar->font();
    if (days.pointSizeF() < 10.5)
        days.setPointSizeF(10.5);
    m_calendar->setFont(days);
    cv->addWidget(m_calendar);
    auto *ch = new QHBoxLayout;
    auto *btnGiorno = button(calBox, "btnGiorno", "Giorno");
    auto *btnMese = button(calBox, "btnMese", "Mese");
    ch->addWidget(btnGiorno);
    ch->addWidget(btnMese);
    cv->addLayout(ch);
    top->addWidget(calBox);
    v->addLayout(top, 1);

    auto *signal = new QGroupBox(panel);
    auto *sv = new QVBoxLayout(signal);
    // Both banners share one place; the design shows "no deadlines" and an enabled OK.
    m_imgPresenti = banner(signal, "imgPresenti", true);
    m_imgAssenti = banner(signal, "imgAssenti", false);
    m_imgPresenti->hide();
    sv->addWidget(m_imgPresenti, 0, Qt::AlignHCenter);
    sv->addWidget(m_imgAssenti, 0, Qt::AlignHCenter);
    sv->addWidget(text(signal, "Visualizza le scadenze imminenti."));
    auto *oh = new QHBoxLayout;
    oh->addWidget(text(signal, "Premere OK per ottenere l'elenco delle scadenze."));
    m_btnOK = button(signal, "btnOK", "OK");
    oh->addWidget(m_btnOK);
    oh->addStretch();
    sv->addLayout(oh);
    v->addWidget(signal);

    setTabOrder(m_txtAnno, btnApri);
    CardInput::enterMovesTo(m_txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, [this] { guarded([this] { btnApriClick(); }); });
    connect(btnGiorno, &QPushButton::clicked, this,
            [this] { guarded([this] { btnGiornoClick(); }); });
    connect(btnMese, &QPushButton::clicked, this, [this] { guarded([this] { btnMeseClick(); }); });
    connect(m_btnOK, &QPushButton::clicked, this, [this] { guarded([this] { btnOKClick(); }); });
    connect(imgGuida, &QPushButton::clicked, this, [this] { cmdGuidaClick(); });
    connect(imgEsci, &QPushButton::clicked, this, [this] { close(); });
    return panel;
}

void TfrmScadenzario::btnApriClick()
{
    const QString year = m_txtAnno->text();
    if (!YearChooser::isYear(year)) {
        Msg::warning(
            QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        m_txtAnno->setFocus();
        return;
    }
    m_archivePath = Schedule::archivePath(year);
    setFieldText(QStringLiteral("lblAnno"), year);
    setWindowTitle(kCaption + QStringLiteral(" anno ") + year);
    showCardPanel();
    // The year's card is opened, not changed: what New and the year put in is no change.
    openClean();
}

// The start panel is a small window around the year, the calendar and the signal; the card
// then takes the screen.
void TfrmScadenzario::showStartPanel()
{
    m_panContainer->hide();
    m_panAvvio->show();
    if (windowState() & Qt::WindowMaximized)
        setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(m_panAvvio->sizeHint().expandedTo(m_panAvvio->minimumSizeHint()) + QSize(24, 24));
}

void TfrmScadenzario::showCardPanel()
{
    m_panAvvio->hide();
    m_panContainer->show();
    if (!(windowState() & Qt::WindowMaximized))
        setWindowState(windowState() | Qt::WindowMaximized);
}

QDate TfrmScadenzario::calendarDate() const { return m_calendar->selectedDate(); }

void TfrmScadenzario::btnGiornoClick()
{
    CardDialogs::open<TfrmExpGiornaliere>(this, calendarDate());
}
void TfrmScadenzario::btnMeseClick() { CardDialogs::open<TfrmExpMensili>(this, calendarDate()); }
void TfrmScadenzario::btnOKClick() { CardDialogs::open<TfrmExpImminenti>(this); }

void TfrmScadenzario::showEvent(QShowEvent *event)
{
    CardWindow::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowTitle(kCaption);
    showStartPanel();
    m_txtAnno->setText(QString::number(Clock::today().year()));
    m_txtAnno->setFocus();
    checkImminent();
}

void TfrmScadenzario::onClose()
{
    CardWindow::onClose();
    setWindowTitle(kCaption);
    showStartPanel();
    if (auto *sound = m_player ? OptionalModule::get<SoundModule>(SoundModule::kName) : nullptr)
        sound->stop(m_player);
}

// Cards whose date or notice does not convert are skipped: the others are still announced.
// A year file that cannot be read (a link, a folder, no permission) says nothing about the
// deadlines: the schedule's archive message tells it once, neither banner shows, and OK stays
// enabled, so the imminent grid can read the file again and tell its own result. The file is
// opened as every archive is, never through a link, and nothing is written to it.
void TfrmScadenzario::checkImminent()
{
    std::optional<int> found; // set only when the whole year file was read
    CommandGuard::run(QStringLiteral("checkImminent"), [&] {
        const QDate today = Clock::today();
        int imminent = 0;
        if (forEachRecord(Schedule::archivePath(QString::number(today.year())), layout(),
                          [&](const ListRecord &rec) {
                              if (Schedule::IsImminent(rec, today))
                                  ++imminent;
                          }))
            found = imminent;
    });
    if (!found) {
        m_imgPresenti->hide();
        m_imgAssenti->hide();
        m_btnOK->setEnabled(true);
        archiveFailure(QStringLiteral("checkImminent"));
        return;
    }
    showBanner(*found > 0);
    if (*found > 0)
        CommandGuard::run(QStringLiteral("playAlert"), [this] { playAlert(); });
}

void TfrmScadenzario::showBanner(bool imminent)
{
    m_imgPresenti->setVisible(imminent);
    m_imgAssenti->setVisible(!imminent);
    m_btnOK->setEnabled(imminent);
}

// Plays "Avviso.mp3" once, without waiting for it. A missing file, or anything but a regular
// file (a FIFO would hang the player), or a program installed
// without its sound module, plays nothing; with no audio device the player runs
// silently to the end.
void TfrmScadenzario::playAlert()
{
    const QString path = ProgramFolder::file(QStringLiteral("Avviso.mp3"));
    if (!RegularFile::is(path))
        return;
    auto *sound = OptionalModule::get<SoundModule>(SoundModule::kName);
    if (!sound)
        return;
    if (!m_player)
        m_player = sound->makePlayer(this);
    sound->playOnce(m_player, QUrl::fromLocalFile(path));
}
