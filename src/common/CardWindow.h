#pragma once
// The base of the card windows: one record of a record file shown at a time, with New, Save,
// Duplicate and the four browse commands, the controls built from a table and copied to and
// from the record by the FormBinder, the input rules of each edit, the yellow focus frames
// and the hint line panInfo. A card adds its checks, its own commands and its texts.
//
// A card is mostly data: a CardSpec with its layout, its command bar, its field table (in
// Enter-chain order, with each edit's CardInput rules) and its hints. The subclass connects
// its own commands with onClick(), overrides checkSave() for its save checks (a check that
// fills defaults may change fields and return true), archivePath() for a yearly archive,
// clearCard()/clearForDuplicate()/loadRecord() where its Part differs, and calls
// setArchiveFailureKind(MsgKind::Warning) when its archive failures are warnings. Controls
// the table cannot describe go into cardGrid() after construction.
#include "common/AreaWindow.h"
#include "common/CardDialogs.h"
#include "common/Record.h"
#include "common/Services.h"

#include <QVector>
#include <functional>

class QGridLayout;
class QLabel;

enum class CardFieldKind {
    Edit,     // line edit, at most the field's capacity
    Province, // combo edit with the province codes
    Check,    // check box; the caption is its text
    Button,   // push button; the caption is its text
    Heading,  // a caption over a block of the card
};

// One control of the card. The order of the table is the tab order; its edits, in the same
// order, make the Enter chain.
struct CardField {
    const char *control;
    const char *caption;
    int row;
    int column;
    int span = 1;
    unsigned rules = 0; // CardInput rules
    CardFieldKind kind = CardFieldKind::Edit;
    const char *button = nullptr; // push button at the right of the edit
    const char *buttonCaption = nullptr;
    const char *initial = ""; // text of a cleared card
};

// A command of the bar at the top; the browse arrows are the card's own.
struct CardCommand {
    const char *name;
    const char *caption;
    const char *hint = nullptr; // nullptr: the hint every card gives this command
};

struct CardSpec {
    const RecordLayout *layout;
    const char *title;
    QVector<CardCommand> commands;
    QVector<CardField> fields;
    QVector<std::pair<const char *, const char *>> hints; // further controls with a hint
    const char *callerWord = nullptr; // how the attachment dialog knows this card
    const char *helpTitle = nullptr;
    const char *helpText = nullptr; // paragraphs separated by CR LF CR LF
};

class CardWindow : public AreaWindow
{
    Q_OBJECT
public:
    CardWindow(const CardSpec &spec, QWidget *parent = nullptr);

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    // Commands of the same name that behave alike on every card that has them.
    void cmdFileClick();
    void cmdGuidaClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();

    // Shows a record chosen elsewhere (a picker, a list) as the card's own browse commands do:
    // the card's load, with its editing state reset, and the record's number in lblPosizione.
    void loadChosen(const Record &rec, int number);

    const RecordLayout &layout() const { return *m_spec.layout; }
    // The file the card works on.
    virtual QString archivePath() const;
    // A control of the card by objectName.
    QWidget *control(const QString &name) const;
    // The trimmed text of a control.
    QString fieldText(const QString &name) const;
    void setFieldText(const QString &name, const QString &text);

    // The message texts every card shares.
    static const QString kSaved;
    static const QString kInserted;
    static const QString kEmptyArchive;
    static const QString kDuplicateRefused;
    static const QString kDuplicateReady;

protected:
    // Empties the card for a new record (New, and every time the window is shown).
    virtual void clearCard();
    // The checks before Save; false stops it (the check has shown its message).
    virtual bool checkSave() { return true; }
    virtual void loadRecord(const Record &rec);
    virtual void storeRecord(Record &rec) const;
    // What Duplicate empties besides lblPosizione: the attachments.
    virtual void clearForDuplicate();
    virtual QString duplicateRefusal() const { return kDuplicateRefused; }

    // The warning when the trimmed control is empty, with the focus on it.
    bool require(const QString &name, const QString &warning);
    // Runs a command; an error escaping it is reported as the archive failure.
    void guarded(const std::function<void()> &command);
    void onClick(const QString &name, std::function<void()> command);
    void archiveFailure();
    // Archive failures of this card show an error box, or a warning box.
    void setArchiveFailureKind(MsgKind kind) { m_failureKind = kind; }
    QWidget *firstField() const { return m_first; }
    // The grid of the card's fields: each table row takes two grid rows (caption, control).
    QGridLayout *cardGrid() const { return m_grid; }
    // The six attachment labels as the attachment dialog's edits.
    CardDialogs::Texts attachmentTexts() const;

    void showEvent(QShowEvent *event) override;

    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;

private:
    enum class Browse { First, Previous, Next, Last };
    void browse(Browse how);
    bool loadNumber(class RecordFile &file, int number);
    void buildCommands(class QBoxLayout *bar);
    void buildFields(QGridLayout *grid);
    QWidget *buildField(const CardField &f, QGridLayout *grid);
    QWidget *buildEdit(const CardField &f, QGridLayout *grid);
    void placeField(const CardField &f, QWidget *w, QGridLayout *grid);
    QWidget *buildBrowseBar();
    void buildHiddenLabels();

    CardSpec m_spec;
    QWidget *m_first = nullptr;
    QGridLayout *m_grid = nullptr;
    MsgKind m_failureKind = MsgKind::Error;
};
