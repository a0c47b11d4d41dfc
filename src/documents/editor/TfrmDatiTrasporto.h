#pragma once
// The transport-data dialogs of the document editors. The editor opens one with the texts of
// its transport fields; "Applica e chiudi" gives the edited texts back (applied()) and the
// editor that opened it puts them into its own hidden labels. Nothing is saved here: the texts
// reach the archive when the user saves the document.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Transport texts by record field ("Vettore" -> "Rossi Trasporti").
using TransportTexts = QHash<QString, QString>;

// One edit of a transport-data dialog and the record field it edits.
struct TransportField {
    QString edit;    // "txtVettore"
    QString caption; // "Vettore:"
    int maxLength;
    QString field;       // "Vettore", the record field
    QStringList choices; // not empty: an editable list offering these entries
    QString stamp;       // not empty: the name of a button that stamps the current time
};

class TransportDataDialog : public QDialog
{
    Q_OBJECT
public:
    void btnApplicaClick();
    void btnAnnullaClick();

    // The trimmed texts of every edit, once "Applica e chiudi" was pressed; nothing otherwise.
    const std::optional<TransportTexts> &applied() const { return m_applied; }

    // "Ore hh:mm del dd/MM/yyyy" from one reading of the clock.
    static QString timeStamp();

protected:
    TransportDataDialog(const QString &caption, const QList<TransportField> &fields,
                        const TransportTexts &texts, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeEdit(const TransportField &field);

    QList<TransportField> m_fields;
    QList<QWidget *> m_edits;
    std::optional<TransportTexts> m_applied;
};

// The transport-document dialog: carrier, destination, reason, appearance, start and delivery
// of the transport and carriage terms, for the transport-document editor.
class TfrmDatiTrasporto : public TransportDataDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiTrasporto(QWidget *parent = nullptr);
    // Opened by the transport-document editor with its transport texts.
    explicit TfrmDatiTrasporto(const TransportTexts &texts, QWidget *parent = nullptr);
};
