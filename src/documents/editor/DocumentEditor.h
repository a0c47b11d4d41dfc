#pragma once
// The document editor: one window showing one document of a year archive, with the issuer,
// the customer, number and date, 30 rows on six pages, the totals, a note and the state flag.
// Invoices, quotes and transport documents are variants of it.
#include "common/ArchiveCursor.h"
#include "common/AreaWindow.h"
#include "common/RecordSource.h"
#include "documents/editor/DocumentCalc.h"
#include "documents/editor/DocumentVariant.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class DocumentFieldInput;

class DocumentEditor : public AreaWindow, public RecordSource {
    Q_OBJECT
public:
    DocumentEditor(DocumentVariant variant, QWidget *parent = nullptr);
    ~DocumentEditor() override;

    const DocumentVariant &variant() const { return m_variant; }
    // The document on screen as Save stores it; the print windows fill their report from it.
    Record currentRecord() const override;

    // Commands, by their handler names.
    void cmdNuovoClick();
    void cmdSalvaClick();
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

protected:
    void showEvent(QShowEvent *event) override;
    void onClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    struct HeaderField {
        const char *name, *caption, *button; // button: nullptr for none
        int max;
        int line; // fields of one line stand side by side, each caption over its edit
    };
    // Caption over edit (or province list) with its button at the right, line by line.
    void addFieldRows(QBoxLayout *box, const QVector<HeaderField> &fields);
    QWidget *buildBrowse();
    static bool isBrowse(const QString &name);
    // A framed, right-aligned amount wide enough for `widest`.
    QLabel *addAmount(const QString &name, const QString &widest);
    template <class W> W *add(W *w, const QString &name);
    QLineEdit *addEdit(const QString &name, int maxLength);
    QComboBox *addProvince(const QString &name);
    QWidget *addCommand(const QString &name, const QString &caption = QString());
    void addHint(QWidget *w, const QString &hint);
    void addBackground(QWidget *w);
    void wireCommands();

    // Settings and archive work (DocumentEditorCommands.cpp).
    void readIssuer();
    void writeIssuer();
    QString archivePath() const;
    // Moves the archive cursor and loads the record it reaches into the window.
    void browse(const char *what, ArchiveCursor::Move how);
    void runDialog(const QString &command);
    // Runs a command so that no failure escapes into the event loop; onFailure reports it.
    void runGuarded(const char *what, const std::function<void()> &body,
                    const std::function<void()> &onFailure = {});
    DocumentCalc::Result calculateNow();
    // Save's checks, after the calculation, in their order; false after the warning.
    bool readyToSave();
    void writeDocument();
    void focusControl(const QString &name);

    // Header buttons.
    void btnCancDittaClick();
    void checkTaxCode(const QString &field);
    void checkVatNumber(const QString &field);
    void impMagClick(int row);
    void impOggiClick();
    void cmdGuidaClick();

    DocumentVariant m_variant;
    QHash<QString, QWidget *> m_controls;
    QHash<QObject *, QString> m_hints;
    QList<QObject *> m_backgrounds;
    DocumentFieldInput *m_input = nullptr;
    QLabel *m_panInfo = nullptr;
};
