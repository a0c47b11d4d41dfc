#pragma once
// The copyright window: the program's logo, the copyright notice and the maker's web link.
#include <QDialog>

class QLabel;

class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_lnkWeb;
    bool m_centred = false;
};
