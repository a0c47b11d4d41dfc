#pragma once
// The help window: the caller writes the topic into lblTitolo and the text into txtGuida,
// shows it modally and frees it. Its link opens the manual "Guida.pdf" of the program folder.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *parent = nullptr);

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    QLabel *m_lnkWeb;
    QPlainTextEdit *m_txtGuida;
    bool m_centred = false;
};
