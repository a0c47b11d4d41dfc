#pragma once
// Edits the three attached files (path and description) of the record shown in a card, opens
// them, and on "Applica e chiudi" writes them into the card's hidden labels.
//
// The caller creates the dialog, writes its caller word into `lblMemory` ("clienti",
// "fornitori", "magazzino", "lavoro", "contratti") and its labels lblFile01, lblDesc01, ...,
// lblDesc03, each trimmed, into txtFile01, txtDesc01, ..., txtDesc03, then exec and delete.
// The results go to the labels of the window that opened the dialog, when the word is one of
// the callers that keep attachments; nothing is read back.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmAllegaCartella : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);

public slots:
    void btnSfoglia01Click() { sfoglia(0); }
    void btnSfoglia02Click() { sfoglia(1); }
    void btnSfoglia03Click() { sfoglia(2); }
    void btnApri01Click() { apri(0); }
    void btnApri02Click() { apri(1); }
    void btnApri03Click() { apri(2); }
    void imgCancella01Click() { cancella(0); }
    void imgCancella02Click() { cancella(1); }
    void imgCancella03Click() { cancella(2); }
    void btnApplicaClick();
    void btnAnnullaClick();

public:
    // What "Apri" hands to the opener for an edit's text: the path in double quotes (kept as
    // they are when the path was stored quoted).
    static QString openTarget(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Row {
        QLineEdit *file = nullptr;
        QLineEdit *desc = nullptr;
        QPushButton *sfoglia = nullptr;
        QPushButton *apri = nullptr;
        QToolButton *cancella = nullptr;
    };

    // True for the caller words whose windows keep attachments; for another word Applica
    // writes nothing and the dialog stays open.
    static bool knownCaller(const QString &word);
    void buildRow(int index, class QGridLayout *grid);
    void fileChanged(int row);
    void sfoglia(int row);
    void apri(int row);
    void cancella(int row);

    Row m_rows[3];
    QLabel *m_memory = nullptr;
};
