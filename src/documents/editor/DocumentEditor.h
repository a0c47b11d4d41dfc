#pragma once
// The document editor: one window showing one document of a year archive, with the issuer,
// the customer, number and date, 30 rows on six pages, the totals, a note and the state flag.
// Invoices, quotes and transport documents are variants of it.
#include "common/core/ArchiveCursor.h"
#include "common/core/RecordSource.h"
#include "common/core/YearArchive.h"
#include "common/kit/AreaWindow.h"
#include "common/windows/CardWindow.h"
#include "common/windows/ShownRecord.h"
#include "documents/editor/DocumentCalc.h"
#include "documents/editor/DocumentVariant.h"

#include <QHash>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;

class DocumentEditor : public AreaWindow,
                       public RecordSource,
                       public ChosenRecordTarget,
                       public YearArchiveWindow
{
    Q_OBJECT
public:
    DocumentEditor(DocumentVariant variant, QWidget *parent = nullptr);
    ~DocumentEditor() override;

    const DocumentVariant &variant() const { return m_variant; }
    // The document on screen as Save stores it; the print windows fill their report from it.
    Record currentRecord() const override;
    // The year's archive the year chooser opens the editor on; every archive command and the
    // windows the editor opens work on it.
    void openYear(const YearArchive &archive) override;
    const YearArchive &openArchive() const { return m_archive; }
    // The open archive's file, trimmed.
    QString archivePath() const;

    // Commands, by their handler names.
    void cmdNuovoClick();
    void cmdSalvaClick();
    // Save with all its checks; true when the document was stored.
    bool save();
    // Shows a document chosen in a list as the browse commands do; a changed document asks
    // first. False when the editor stays on its document.
    bool loadChosen(const Record &rec, int number) override;
    // The document on screen differs from the one loaded (or the fresh one after New).
    bool isChanged() const { return m_shown->changed(); }
    // Before the shown document is left: a changed one asks whether to save it.
    bool leaveShown();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdCalcolaClick();
    // Clears the document (kept: issuer, payment, bank, IBAN, VAT rate).
    void subNuovoRecord();
    // Makes row page p (1..6) the only visible one.
    void showPage(int page);
    int visiblePage() const;

    // Controls by name.
    QWidget *control(const QString &name) const { return m_controls.value(name); }
    QLineEdit *edit(const QString &name) const;
    QLabel *label(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);

    // The header's field table, in Enter order: the issuer, the customer, number, date and
    // payment, and the note under the rows; Save asks for its required fields in this order.
    // The texts that differ by document kind are given (nullptr: none).
    static QVector<CardField> headerFields(const char *numberCaption = nullptr,
                                           const char *numberMissing = nullptr,
                                           const char *dateMissing = nullptr);
    // The table this editor was built from.
    const QVector<CardField> &headerTable() const { return m_header; }
    // The edits that follow the input rules, in their order (the header, the rate, the rows).
    static QStringList inputFieldNames();
    // The numeric edits in the order the commands check them: rows 1 to 30, each row's in its
    // Enter order (quantity, price, discount), then the VAT rate.
    static QStringList numericEditNames();

protected:
    void showEvent(QShowEvent *event) override;
    void onClose() override;
    // A changed document asks before the window closes; Annulla keeps it open.
    void closeEvent(QCloseEvent *event) override;

private:
    // Window building (DocumentEditorUi.cpp).
    void buildUi();
    QWidget *buildCommandBar();
    QWidget *buildIssuer();
    QWidget *buildCustomer();
    QWidget *buildNumberBlock();
    QWidget *buildPages();
    QWidget *buildRowPage(int page);
    QWidget *buildTotals();
    QWidget *buildBottom();
    // The header fields of one column of the table, caption over edit (or province list) with
    // its button at the right, line by line: the fields of one row stand side by side.
    void addFieldRows(QBoxLayout *box, int column);
    // The control of a header field, as the card kit makes it.
    QWidget *addInput(const QString &name);
    // The input rules of the edits: frames, Enter chain, digits, upper case, leave rules and
    // the blanking of stale amounts.
    void applyInputRules();
    void blankAmounts(int row);
    QWidget *buildBrowse();
    static bool isBrowse(const QString &name);
    // A framed, right-aligned amount wide enough for `widest`.
    QLabel *addAmount(const QString &name, const QString &widest);
    template <class W> W *add(W *w, const QString &name);
    QLineEdit *addEdit(const QString &name);
    QWidget *addStamp(const QString &name, const QString &caption);
    QWidget *addCommand(const QString &name, const QString &caption = QString(),
                        const QString &hint = QString());
    void addHint(QWidget *w, const QString &hint);
    void addBackground(QWidget *w);
    void wireCommands();

    // Settings and archive work (DocumentEditorCommands.cpp).
    void readIssuer();
    // Writes the issuer block to the settings only when it differs from the one kept.
    void writeIssuer();
    QStringList issuerTexts() const;
    // The issuer block as read, loaded or saved: what closing compares with.
    void keepIssuer();
    // The numeric edits and labels of the rows and totals, whose texts are never cut.
    static QStringList numberFieldNames();
    // Every number fits its field; otherwise the warning, with the focus on it.
    bool numbersFit();
    // Every numeric edit of `names` holds a number or nothing, and a number that fits the edit
    // in its normal form; otherwise the warning "valore non valido" (or the one of a value too
    // large for the edit, CardInput::tooLargeFor) with the focus on the first other one (its page
    // turned). Every command that uses the numbers asks this first, before it computes, writes
    // or prints anything.
    bool numbersTyped(const QStringList &names = numericEditNames());
    // What the calculation fills in, on a record (ShownRecord's settle).
    static void settleRecord(Record &rec);
    // Moves the archive cursor and loads the record it reaches into the window.
    void browse(const QString &command, ArchiveCursor::Move how);
    void runDialog(const QString &command);
    // Runs a command so that no failure escapes into the event loop: it is logged with the
    // command's name and reported as the command's archive failure.
    void runGuarded(const QString &command, const std::function<void()> &body);
    // The archive message for a failed command: a warning for Save and First, else an error.
    void archiveFailure(const QString &command, const QString &error = QString());
    // Reads the numbering and finds the archive usable; false (reported) keeps the document.
    std::optional<QString> newNumber();
    DocumentCalc::Result calculateNow();
    // Save's checks in their order (the typed numbers, the calculation, the numbers' fit, the
    // required fields, the date); false after the warning.
    bool readyToSave();
    void focusControl(const QString &name);

    // Header buttons.
    void btnCancDittaClick();
    void checkTaxCode(const QString &field);
    void checkVatNumber(const QString &field);
    void impMagClick(int row);
    void impOggiClick();
    void cmdGuidaClick();

    DocumentVariant m_variant;
    YearArchive m_archive;
    QList<QByteArray> m_headerTexts; // the kind's texts the header table points at
    QVector<CardField> m_header;
    QHash<QString, QWidget *> m_controls;
    QLabel *m_panInfo = nullptr;
    std::unique_ptr<ShownRecord> m_shown;
    QStringList m_issuerKept;
};
