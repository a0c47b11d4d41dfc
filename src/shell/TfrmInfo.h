#pragma once
// The about window: the program's logo and the support e-mail link.
#include <QDialog>

class QLabel;

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *parent = nullptr);

    static QString supportAddress() { return QStringLiteral("assistenza@quorvana.example"); }
    // The e-mail link the contact link opens, enclosed in double quotes.
    static QString mailLink();

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_lnkWeb;
    bool m_centred = false;
};
