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

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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
    QLabel *m_lblMemory;
    bool m_centred = false;
};

extern TfrmCambiaPassword *frmCambiaPassword;
