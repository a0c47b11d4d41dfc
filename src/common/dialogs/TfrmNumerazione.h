#pragma once
// The numbering dialog: sets "Inizio", the number the automatic numbering of one kind of
// document starts from, in that kind's section of the settings file.
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNumerazione : public QDialog
{
    Q_OBJECT
public:
    // `callerWord` names the kind numbered ("lavoro", "contratti", ...): it chooses the section
    // once, here, and lblMemory shows it.
    explicit TfrmNumerazione(QWidget *parent = nullptr, const QString &callerWord = QString());
    // The settings section of a caller word, empty for an unknown word.
    static QString sectionOf(const QString &callerWord);
    // The start value as the field shows it after leaving: blank or unreadable -> "1".
    static QString normalise(const QString &text);

    void btnApplicaClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_inizio = nullptr;
    QFrame *m_frame = nullptr;
    QPushButton *m_apply = nullptr;
    QString m_section; // the settings section of the caller's kind; empty for an unknown word
};
