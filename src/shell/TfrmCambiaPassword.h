#pragma once
// The password-change window: checks the old password, takes the new one twice and rewrites
// the password file, keeping everything else in it.
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

public slots:
    void cmdOKClick();
    void cmdEsciClick();

signals:
    // Sent whichever way the window closes; the login window comes back on it.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The handlers of the three edits: Change and KeyUp enable OK, KeyDown moves on at Enter,
    // Enter and Exit show and hide the focus frame.
    void txtPasswordOldChange() { updateOK(); }
    void txtPasswordOldKeyUp() { updateOK(); }
    bool txtPasswordOldKeyDown(int key) { return enterMovesOn(0, key); }
    void txtPasswordOldEnter() { showFrame(0, true); }
    void txtPasswordOldExit() { showFrame(0, false); }
    void txtPasswordNewChange() { updateOK(); }
    void txtPasswordNewKeyUp() { updateOK(); }
    bool txtPasswordNewKeyDown(int key) { return enterMovesOn(1, key); }
    void txtPasswordNewEnter() { showFrame(1, true); }
    void txtPasswordNewExit() { showFrame(1, false); }
    void txtConfermaChange() { updateOK(); }
    void txtConfermaKeyUp() { updateOK(); }
    bool txtConfermaKeyDown(int key) { return enterMovesOn(2, key); }
    void txtConfermaEnter() { showFrame(2, true); }
    void txtConfermaExit() { showFrame(2, false); }

private:
    struct Handlers {
        void (TfrmCambiaPassword::*change)();
        void (TfrmCambiaPassword::*keyUp)();
        bool (TfrmCambiaPassword::*keyDown)(int);
        void (TfrmCambiaPassword::*enter)();
        void (TfrmCambiaPassword::*exit)();
    };
    static const Handlers kHandlers[3];
    bool enterMovesOn(int field, int key);
    void showFrame(int field, bool on);
    struct Field {
        QLineEdit *edit;
        QFrame *frame;
    };
    void FormShow();
    void FormClose();
    void updateOK();
    void changePassword();
    int fieldOf(QObject *watched) const;

    Field m_fields[3];
    QPushButton *m_cmdOK;
    QPushButton *m_cmdEsci;
    QLabel *m_lblMemory; // hidden and always empty: no control ever holds a password
    bool m_centred = false;
};
