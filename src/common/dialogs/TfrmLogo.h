#pragma once
// The firm's logo: the user picks a JPEG or bitmap picture, or the built-in or a blank one,
// and "Applica e chiudi" stores it as "Logo.bmp" in the program folder for the reports.
#include <QDialog>
#include <QImage>

class QLabel;

class TfrmLogo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *parent = nullptr);

    // The picture the preview shows, as it would be saved.
    QImage picture() const { return m_picture; }

    void btnSfogliaClick();
    void imgEuroClick();
    void btnCancLogoClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    // The warning when "Logo.bmp" cannot be written; the old logo stays as it was.
    static const QString kSaveFailure;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setPicture(const QImage &picture);
    // The picture of a file, or the built-in picture when it cannot be read.
    void loadPicture(const QString &path);

    QLabel *m_preview = nullptr;
    QImage m_picture;
};
