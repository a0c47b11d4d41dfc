#pragma once
// The transport-data dialogs of the document editors. The editor hands its hidden transport
// labels over into the dialog's edits; "Applica e chiudi" writes the edited texts back into
// the labels of the editor that opened the dialog, when the caller word is one of its own. Nothing
// is saved here: the texts reach the archive when the user saves the document.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;

// One edit of a transport-data dialog and the editor label it stands for.
struct TransportField {
    QString edit;    // "txtVettore"
    QString caption; // "Vettore:"
    int maxLength;
    QString label;       // "memVettore", the hidden label of the editor
    QStringList choices; // not empty: an editable list offering these entries
    QString stamp;       // not empty: the name of a button that stamps the current time
};

class TransportDataDialog : public QDialog
{
    Q_OBJECT
public:
    void btnApplicaClick();
    void btnAnnullaClick();

    // "Ore hh:mm del dd/MM/yyyy" from one reading of the clock.
    static QString timeStamp();

protected:
    TransportDataDialog(const QString &caption, const QList<TransportField> &fields,
                        const QStringList &callerWords, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeEdit(const TransportField &field);

    QList<TransportField> m_fields;
    QStringList m_callerWords;
    QList<QWidget *> m_edits;
    QLabel *m_memory = nullptr;
};

// The transport-document dialog: carrier, destination, reason, appearance, start and delivery
// of the transport and carriage terms, for the transport-document editor.
class TfrmDatiTrasporto : public TransportDataDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiTrasporto(QWidget *parent = nullptr);
};
