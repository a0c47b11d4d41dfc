#pragma once
// The base of the card windows: one record of a record file shown at a time, with New, Save,
// Duplicate and the four browse commands, the controls built from a table and copied to and
// from the record by the FormBinder, the input rules of each edit, the yellow focus frames
// and the hint line panInfo. A card adds its checks, its own commands and its texts.
//
// How a card is built:
// - Data first. A CardSpec holds the layout, the command bar, the field table (in Enter-chain
//   order, each edit with its CardInput rules: CardInput::Amount makes an edit an amount when
//   the focus leaves it; a required field with its warning, CardField::needs) and the hints. Field
//   kinds: Edit, Province, Combo (editable, with `items`), List (choose from `items` only), Check,
//   Button, Heading. A row whose fields are all marked `band` has its captions beside its fields,
//   in a row of its own across the card.
// - Settings: CardSpec::settings lists {section, key, control} of "Quorvana.ini"; the card
//   reads them when shown and writes them when it closes (a failed write shows the settings
//   warning; the window still closes). New leaves those controls as they are.
// - Commands: connect your own with onClick(name, lambda); an exception escaping it is
//   logged with the command's name and reported as the command's archive failure.
// - Save applies the leave rule of the edit with the focus first, and of any edit changed
//   without the focus (a drop), so it stores what the screen shows. Its checks, in order: the
//   table's required fields, the numeric edits (the table's Amount fields and those the card adds
//   with addNumericEdits, in table order: a text that is not a number is refused with
//   CardInput::kInvalidNumber, never replaced; a number whose normal form does not fit its edit
//   with CardInput::tooLargeFor, never cut), then checkSave(). A print or a computation that
//   uses the numbers calls numbersReady(). The card counts as changed when the record Save would
//   store differs from the one loaded (or the fresh one after New or opening), both settled by
//   settleRecord(); the arrows, New, a record chosen in a list, Esci and the close button then ask
//   first (leaveShown()). The base commands are cmdNuovoClick() ... cmdUltimoClick().
// - Hooks (override as needed):
//     prepareNew()     before New empties the card: find the archive usable and work out
//                      what the new record gets (its number); false keeps the card as it is
//     newRecord()      after New has emptied the card: fill what prepareNew worked out, a
//                      date (read the settings file with
//                      IniFile(ProgramFolder::file(SettingsBlock::kFileName)))
//     checkSave()      the checks before Save, after the table's required fields; return
//                      false to stop it (show your message)
//     archivePath()    the file of a yearly archive (default: the layout's archive name)
//     clearCard(), clearForDuplicate(), loadRecord(), storeRecord()  where the card differs
//     message(which)   a text of your own for one of the shared messages
// - Failure boxes: setArchiveFailureKind(kind) for every command, or
//   setArchiveFailureKind("cmdSalva", kind) for one command (default: an error box).
// - Controls the table cannot describe go into cardGrid() after construction.
#include "common/core/ArchiveCursor.h"
#include "common/core/Record.h"
#include "common/core/RecordSource.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/AreaWindow.h"
#include "common/kit/CardFields.h"
#include "common/kit/SettingsBlock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "common/windows/ShownRecord.h"

#include <QHash>
#include <QStringList>

#include <QVector>
#include <functional>
#include <memory>

class QGridLayout;
class QHBoxLayout;
class QLabel;

// A command of the bar at the top; the browse arrows are the card's own.
struct CardCommand {
    const char *name;
    const char *caption;
    const char *hint = nullptr; // nullptr: the hint every card gives this command
};

struct CardSpec {
    const RecordLayout *layout;
    const char *title; // the caption after the program's " Rudadava Quorvana 3.0 - "
    QVector<CardCommand> commands;
    QVector<CardField> fields;
    // Further controls with a hint; a browse arrow listed here takes this hint in place of the
    // one every card gives it.
    QVector<std::pair<const char *, const char *>> hints;
    const char *callerWord = nullptr; // how the attachment dialog knows this card
    const char *helpTitle = nullptr;
    const char *helpText = nullptr;     // paragraphs separated by CR LF CR LF
    QVector<SettingsKey> settings = {}; // controls kept in the settings file
};

// The messages every card shows; a card may give its own text for any (CardWindow::message).
enum class CardMessage { Saved, Inserted, EmptyArchive, DuplicateRefused, DuplicateReady };

class CardWindow : public AreaWindow, public ChosenRecordTarget, public RecordSource
{
    Q_OBJECT
public:
    CardWindow(const CardSpec &spec, QWidget *parent = nullptr);
    ~CardWindow() override;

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
    // A changed card asks first; false when it stays on its record.
    bool loadChosen(const Record &rec, int number) override;
    // Save with all its checks; true when the record was stored.
    bool save();
    // The card's numeric edits, in table order: the fields with the CardInput::Amount rule and
    // those added with addNumericEdits.
    QList<QWidget *> numericEdits() const;
    // A command that uses the card's numbers (Save, a print, a computation) asks this first:
    // the leave rule of the focused edit runs, then the first numeric edit whose text is not a
    // number, or does not fit the edit in its normal form (CardInput::numbersValid), gets the
    // warning and the focus, and the answer is false.
    bool numbersReady();
    // The shown record differs from the one loaded (or the fresh one after New).
    bool isChanged() const { return m_shown->changed(); }
    // Before the shown record is left: a changed card asks whether to save it; true when the
    // card may go on.
    bool leaveShown();

    const RecordLayout &layout() const { return *m_spec.layout; }
    // The table the card was built from.
    const CardSpec &cardTable() const { return m_spec; }
    // The record the card shows, as Save would store it (its reports are filled from it).
    Record currentRecord() const override;
    // The file the card works on.
    virtual QString archivePath() const;
    // A control of the card by objectName.
    QWidget *control(const QString &name) const;
    // The trimmed text of a control.
    QString fieldText(const QString &name) const;
    void setFieldText(const QString &name, const QString &text);

    // The message texts every card shares.
    static const QString &kSaved;
    static const QString &kInserted;
    static const QString &kEmptyArchive;
    static const QString kDuplicateRefused;
    static const QString kDuplicateReady;
    // The warning for a date that is not a real dd/mm/yyyy date, shared with the editors.
    static const QString kInvalidDate;

protected:
    // Empties the card for a new record (New, and every time the window is shown).
    virtual void clearCard();
    // Empties the card and counts it as unchanged: the window has been opened (shown, or a
    // card of its own opened on another archive).
    void openClean();
    // What the card fills in by itself on a record: an empty field whose control has a default
    // gets it. A card that computes fields adds them.
    virtual void settleRecord(Record &rec) const;
    // Runs before New empties the card; false stops New with the card as it was (the hook
    // has reported why).
    virtual bool prepareNew() { return true; }
    // Runs after New has emptied the card (not when the window is shown).
    virtual void newRecord() {}
    // The checks before Save, run once every required field of the table is filled; false
    // stops it (the check has shown its message).
    virtual bool checkSave() { return true; }
    virtual void loadRecord(const Record &rec);
    virtual void storeRecord(Record &rec) const;
    // What Duplicate empties besides lblPosizione: the attachments.
    virtual void clearForDuplicate();
    // Where the focus goes after Duplicate (default: the first field).
    virtual QWidget *duplicateFocus() const { return m_first; }
    // The text of a shared message; the default is the one every card shows.
    virtual QString message(CardMessage which) const;

    // Numeric edits of the table without the Amount rule (whole numbers): Save and
    // numbersReady check them too, in their table place.
    void addNumericEdits(const QStringList &names) { m_numeric += names; }
    // The warning when the trimmed control is empty, with the focus on it.
    bool require(const QString &name, const QString &warning);
    // The invalid-date warning when the control's text is not a real date, with the focus on it.
    bool requireDate(const QString &name);
    // Runs a command; an error escaping it is logged and reported as the command's archive
    // failure.
    void guarded(const std::function<void()> &command, const QString &name = QString());
    void onClick(const QString &name, std::function<void()> command);
    // The archive message in the box chosen for the command (by its objectName); the file's
    // error text, when given, goes to the log.
    void archiveFailure(const QString &command = QString(), const QString &error = QString());
    // Archive failures of this card show an error box, or a warning box; for every command,
    // or for one command by its name.
    void setArchiveFailureKind(MsgKind kind) { m_failureKind = kind; }
    void setArchiveFailureKind(const QString &command, MsgKind kind)
    {
        m_commandFailureKinds.insert(command, kind);
    }
    // The grid of the card's fields: each table row takes two grid rows (caption, control); a
    // band row puts its own layout, spanning every column, in the control's grid row.
    QGridLayout *cardGrid() const { return m_grid; }
    // Opens the attachment dialog on the card's six attachment labels with the caller word
    // `word`; what it applies goes back into those labels.
    void editAttachments(const QString &word);

    void showEvent(QShowEvent *event) override;
    // A changed card asks before it closes; Annulla keeps it open.
    void closeEvent(QCloseEvent *event) override;
    // Writes the settings block; a card that overrides it calls the base.
    void onClose() override;

    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;

private:
    void browse(ArchiveCursor::Move how);
    // The required fields of the table, in its order: the first empty one gets its warning.
    bool requiredFilled();
    void buildEnterRing();
    void buildCommands(class QBoxLayout *bar);
    void buildFields(QGridLayout *grid);
    QWidget *buildField(const CardField &f, QGridLayout *grid);
    QWidget *buildEdit(const CardField &f, QGridLayout *grid);
    void placeField(const CardField &f, QWidget *w, QGridLayout *grid);
    QWidget *placeInBand(const CardField &f, QWidget *w, QGridLayout *grid);
    void alignBands();
    QWidget *buildBrowseBar();
    void buildHiddenLabels();

    CardSpec m_spec;
    QWidget *m_first = nullptr;
    QGridLayout *m_grid = nullptr;
    QHash<int, QHBoxLayout *> m_bands; // table row -> the layout of its band
    std::unique_ptr<ShownRecord> m_shown;
    MsgKind m_failureKind = MsgKind::Error;
    QHash<QString, MsgKind> m_commandFailureKinds;
    QStringList m_numeric; // numeric edits the card added
};
