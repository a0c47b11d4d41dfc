#pragma once
// The schedule of deadlines and appointments: a start panel (the year to open, the calendar of
// the day and month lists, the imminent-deadline banner with its sound) and the card panel of
// the year's archive "<year>.sca", one card per deadline or appointment.
#include "common/windows/CardWindow.h"

#include <QDate>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmScadenzario : public CardWindow
{
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);

    void btnApriClick();
    void impPagClick();
    void impMagClick();
    void cmdTrovaClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void cmdStampaClick();
    void cmdImportaClick();

    // The imminent-deadline check of the current year's file; it runs every time the window
    // is shown. A file it cannot read is told with the archive message, never shown as "no
    // deadlines".
    void checkImminent();
    // The date chosen in the calendar.
    QDate calendarDate() const;
    // The year file the card has open, as the window hands it to its lists.
    QString archivePath() const override;
    // The player of "Avviso.mp3" (a QMediaPlayer of the sound module), made the first time the
    // sound plays (nullptr until then, and without the module).
    QObject *mediaPlayer() const { return m_player; }

    static const QString kCaption;
    static const QString kSavedNew;

protected:
    bool checkSave() override;
    QString message(CardMessage which) const override;
    void clearCard() override;
    void clearForDuplicate() override;
    void showEvent(QShowEvent *event) override;
    void onClose() override;

private:
    QWidget *buildStartPanel();
    void wrapPanels();
    void showStartPanel();
    void showCardPanel();
    bool checkFields();
    bool checkDate();
    void showBanner(bool imminent);
    void playAlert();

    QWidget *m_panAvvio = nullptr;
    QWidget *m_panContainer = nullptr;
    QLineEdit *m_txtAnno = nullptr;
    QString m_archivePath; // the open year's archive, set when the year is opened
    QCalendarWidget *m_calendar = nullptr;
    QLabel *m_imgPresenti = nullptr;
    QLabel *m_imgAssenti = nullptr;
    QPushButton *m_btnOK = nullptr;
    QObject *m_player = nullptr;
};
