#pragma once
// The login window, the program's main window: it checks the access password against the
// enciphered one in the password file and opens the start screen.
#include "common/kit/AreaWindow.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    // The password file next to the program.
    static QString passwordFile();
    // The size of the logo at the top; the program is built with the logo of this size
    // prepared (ShellPictures::preparedLogo).
    static constexpr QSize kLogoSize{360, 90};

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    // Shows the login again with an empty password and the focus on it (after the
    // password-change window closed).
    void comeBack();
    // The windows the login leads to: the start screen after a good password, the
    // password-change window from its button.
    void setNextWindows(QWidget *startScreen, QWidget *changePassword)
    {
        setNextWindows(existingWindow(startScreen), existingWindow(changePassword));
    }
    // The same, each window made when it is first needed.
    void setNextWindows(WindowFactory startScreen, WindowFactory changePassword)
    {
        m_startScreen = startScreen;
        m_changePassword = std::move(changePassword);
    }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    bool txtPasswordKeyDown(int key);
    void txtPasswordEnter();
    void txtPasswordExit();
    void checkPassword();

    QLineEdit *m_txtPassword;
    QPushButton *m_cmdOK;
    QPushButton *m_cmdEsci;
    QPushButton *m_btnCambiaPassword;
    QFrame *m_effPassword;
    QLabel *m_lblMemory;
    bool m_centred = false;
    WindowFactory m_startScreen;
    WindowFactory m_changePassword;
};
