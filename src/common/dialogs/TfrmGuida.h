#pragma once
// The help window: the caller makes it with the topic (shown in lblTitolo) and the text (in
// txtGuida), shows it modally and frees it. Its link opens the manual "Guida.pdf" of the program
// folder.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *parent = nullptr);
    TfrmGuida(QWidget *parent, const QString &title, const QString &text);

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    QLabel *m_lblTitolo;
    QLabel *m_lnkWeb;
    QPlainTextEdit *m_txtGuida;
    bool m_centred = false;
};
