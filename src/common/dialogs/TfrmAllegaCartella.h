#pragma once
// Edits the three attached files (path and description) of the record shown in a card and
// opens them; "Applica e chiudi" hands the six texts back to the caller, which writes them into
// its own hidden labels.
//
// The caller makes the dialog with its caller word ("clienti", "fornitori", "magazzino",
// "lavoro", "contratti", kept in the dialog's hidden `lblMemory`) and its current attachments
// (trimmed, shown in txtFile01, txtDesc01, ..., txtDesc03), runs it and then reads applied().
#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// One attached file of a record: its path and its description.
struct Attachment {
    QString file;
    QString description;
    bool operator==(const Attachment &) const = default;
};
using Attachments = std::array<Attachment, 3>;

class TfrmAllegaCartella : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr, const QString &callerWord = QString(),
                                const Attachments &current = {});

    // The six texts, trimmed, as "Applica e chiudi" accepted them; nothing when the dialog
    // was cancelled or its caller word keeps no attachments.
    const std::optional<Attachments> &applied() const { return m_applied; }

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
    std::optional<Attachments> m_applied;
};
