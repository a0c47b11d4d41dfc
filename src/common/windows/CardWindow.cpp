/*
 * Carries out the commands of a card on child widgets found by objectName. FormBinder copies
 * between those widgets and a Record, while m_shown keeps track of the record on screen and does
 * the storing and browsing. New, browsing, choosing a record and closing first pass through
 * leaveShown(), which can call save() and can stop them. Whatever refills the card on purpose must
 * end with markUnchanged(), or the card would count as edited by the user.
 */
#include "common/windows/CardWindow.h"

#include "common/core/ArchiveCursor.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/dialogs/TfrmAllegaCartella.h"
#include "common/kit/FormBinder.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/DesktopOpener.h"

#include "common/kit/CardInput.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

// References, not copies: a copy made here could run before ArchiveCursor's own strings are
// constructed.
const QString &CardWindow::kSaved = ArchiveCursor::kSaved;
const QString &CardWindow::kInserted = ArchiveCursor::kInserted;
const QString &CardWindow::kEmptyArchive = ArchiveCursor::kEmptyArchive;
const QString CardWindow::kDuplicateRefused =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                   "questa è stata inserita in archivio.");
const QString CardWindow::kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
const QString CardWindow::kInvalidDate =
    QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                   "necessario indicare una data valida nel formato gg/mm/anno.");

namespace {

// The texts of a CardSpec may be nullptr; they become an empty string, which callers can test with
// isEmpty().
QString str(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

// File and description alternate: row r uses entries 2r and 2r+1, so row 1 is "lblFile02" and
// "lblDesc02". editAttachments() relies on this order.
const char *const kAttachmentLabels[] = {"lblFile01", "lblDesc01", "lblFile02",
                                         "lblDesc02", "lblFile03", "lblDesc03"};

} // namespace

void CardWindow::cmdFileClick() { editAttachments(str(m_spec.callerWord)); }

void CardWindow::cmdGuidaClick()
{
    CardDialogs::help(this, str(m_spec.helpTitle), str(m_spec.helpText));
}

// No check: an empty address still opens a bare "mailto:".
void CardWindow::btnEmailClick()
{
    DesktopOpener::open(DesktopOpener::mailTo(fieldText(QStringLiteral("txtEmail"))));
}

void CardWindow::btnCodFiscClick()
{
    CardDialogs::taxCodeCheck(this, fieldText(QStringLiteral("txtCodFisc")));
}

void CardWindow::btnPartitaIvaClick()
{
    CardDialogs::vatNumberCheck(this, fieldText(QStringLiteral("txtPartitaIva")));
}

void CardWindow::btnCartaClick()
{
    CardDialogs::cardNumberCheck(this, fieldText(QStringLiteral("txtCarta")));
}

void CardWindow::btnIbanClick()
{
    CardDialogs::ibanCheck(this, fieldText(QStringLiteral("txtIban")));
}

QString CardWindow::archivePath() const { return ProgramFolder::file(layout().archiveName()); }

QWidget *CardWindow::control(const QString &name) const { return findChild<QWidget *>(name); }

QString CardWindow::fieldText(const QString &name) const
{
    return Text::trim(FormBinder::controlText(control(name)));
}

void CardWindow::setFieldText(const QString &name, const QString &text)
{
    // A name the card does not have is ignored, so clearForDuplicate() also works on cards without
    // attachment labels.
    if (QWidget *w = control(name))
        FormBinder::setControlText(w, text);
}

Record CardWindow::currentRecord() const
{
    Record rec(layout());
    storeRecord(rec);
    return rec;
}

void CardWindow::loadRecord(const Record &rec) { FormBinder::load(rec, this); }

void CardWindow::storeRecord(Record &rec) const
{
    // The binder takes a non-const window; the cast lets the const currentRecord() use it.
    FormBinder::store(const_cast<CardWindow *>(this), rec);
}

void CardWindow::clearForDuplicate()
{
    for (const char *name : kAttachmentLabels)
        setFieldText(str(name), QString());
}

void CardWindow::editAttachments(const QString &word)
{
    Attachments current;
    for (int row = 0; row < 3; ++row)
        current[row] = {fieldText(str(kAttachmentLabels[2 * row])),
                        fieldText(str(kAttachmentLabels[2 * row + 1]))};
    const auto applied = CardDialogs::attachments(this, word, current);
    // No value means the dialog applied nothing, and the labels keep their texts.
    if (!applied)
        return;
    for (int row = 0; row < 3; ++row) {
        setFieldText(str(kAttachmentLabels[2 * row]), (*applied)[row].file);
        setFieldText(str(kAttachmentLabels[2 * row + 1]), (*applied)[row].description);
    }
}

bool CardWindow::require(const QString &name, const QString &warning)
{
    if (!fieldText(name).isEmpty())
        return true;
    Msg::warning(warning);
    if (QWidget *w = control(name))
        w->setFocus();
    return false;
}

bool CardWindow::requiredFilled()
{
    // The lookup is passed in, so the table check finds each control by name without knowing this
    // window.
    return CardFields::requiredFilled(m_spec.fields,
                                      [this](const QString &name) { return control(name); });
}

bool CardWindow::requireDate(const QString &name)
{
    if (IsDate(fieldText(name)))
        return true;
    Msg::warning(kInvalidDate);
    if (QWidget *w = control(name))
        w->setFocus();
    return false;
}

void CardWindow::guarded(const std::function<void()> &command, const QString &name)
{
    // Without a name the log shows the window's objectName, but archiveFailure() still gets the
    // empty name and so normally uses the card's general box kind.
    CommandGuard::run(name.isEmpty() ? objectName() : name, command,
                      [this, name] { archiveFailure(name); });
}

void CardWindow::onClick(const QString &name, std::function<void()> command)
{
    auto *button = qobject_cast<QAbstractButton *>(control(name));
    // A button the card lacks is skipped silently; its command is simply never connected.
    if (!button)
        return;
    // With this window as the context object, the connection ends when the window is destroyed.
    connect(button, &QAbstractButton::clicked, this,
            [this, name, command = std::move(command)] { guarded(command, name); });
}

QString CardWindow::message(CardMessage which) const
{
    switch (which) {
    case CardMessage::Saved:
        return kSaved;
    case CardMessage::Inserted:
        return kInserted;
    case CardMessage::EmptyArchive:
        return kEmptyArchive;
    case CardMessage::DuplicateRefused:
        return kDuplicateRefused;
    case CardMessage::DuplicateReady:
        return kDuplicateReady;
    }
    return {};
}

void CardWindow::archiveFailure(const QString &command, const QString &error)
{
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(command), qPrintable(error));
    // A kind set for the command wins over the general one. With Warning set for "cmdSalva" alone,
    // a failed save shows a warning and the other commands keep the error box. Kinds other than
    // Warning give the error box.
    if (m_commandFailureKinds.value(command, m_failureKind) == MsgKind::Warning)
        Msg::warning(kArchiveMessage);
    else
        Msg::error(kArchiveMessage);
}

void CardWindow::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored; going on would wipe what the user had typed.
    if (event->spontaneous())
        return;
    // The settings are on screen before openClean() takes the card's state as the unchanged one.
    SettingsBlock::read(this, m_spec.settings);
    openClean();
}

void CardWindow::openClean()
{
    clearCard();
    m_shown->markUnchanged();
}

// Fills defaults only into blank fields: with the initial text "IT", a field holding blanks
// becomes "IT" and one holding "FR" stays. Every layout field bound to the control is treated,
// since the inner loop does not stop at the first match.
void CardWindow::settleRecord(Record &rec) const
{
    for (const CardField &f : m_spec.fields) {
        const QString initial = str(f.initial);
        if (initial.isEmpty())
            continue;
        for (int field = 0; field < layout().fieldCount(); ++field)
            if (layout().fields().at(field).control == str(f.control) &&
                Text::trim(rec.text(field)).isEmpty())
                rec.setText(field, initial);
    }
}

void CardWindow::closeEvent(QCloseEvent *event)
{
    // Starts as true so that an exception in leaveShown(), once reported, still lets the window
    // close; only an explicit refusal keeps it open.
    bool leaves = true;
    guarded([&] { leaves = leaveShown(); }, QStringLiteral("cmdEsci"));
    if (!leaves) {
        event->ignore();
        return;
    }
    AreaWindow::closeEvent(event);
}

bool CardWindow::leaveShown()
{
    // save() is handed over as a callback, so a save from this question runs the same checks as
    // the Save button.
    return m_shown->mayLeave([this] { return save(); });
}

void CardWindow::onClose()
{
    // The guard keeps a failing write from interrupting the close.
    guarded([this] { SettingsBlock::write(this, m_spec.settings); });
}

void CardWindow::cmdNuovoClick()
{
    // The order matters: leaving may save the old card and add a record, so prepareNew() must work
    // out the new number afterwards.
    if (!leaveShown() || !prepareNew())
        return;
    clearCard();
    newRecord();
    // Comes after newRecord(), so the values it filled in do not count as the user's changes.
    m_shown->markUnchanged();
}

void CardWindow::cmdSalvaClick() { save(); }

QList<QWidget *> CardWindow::numericEdits() const
{
    QList<QWidget *> out;
    // Walking the table gives table order and lists a field once even if it is both an Amount and
    // in m_numeric. An added name without a table row is not returned.
    for (const CardField &f : m_spec.fields)
        if ((f.rules & CardInput::Amount) || m_numeric.contains(str(f.control)))
            if (QWidget *w = control(str(f.control)))
                out << w;
    return out;
}

bool CardWindow::numbersReady()
{
    CardInput::applyLeaveRules(this);
    return CardInput::numbersValid(numericEdits());
}

bool CardWindow::save()
{
    CardInput::applyLeaveRules(this);
    // Each test runs only if the one before passed, so one warning shows at a time and checkSave()
    // can rely on filled required fields and valid numbers.
    if (!requiredFilled() || !CardInput::numbersValid(numericEdits()) || !checkSave())
        return false;
    // Taken after the checks, so a control changed by checkSave() is stored with its new text.
    Record rec(layout());
    storeRecord(rec);
    return m_shown->save(rec, QStringLiteral("cmdSalva"));
}

void CardWindow::cmdDuplicaClick()
{
    // An empty position label marks a card that is not in the archive yet.
    if (Text::trim(lblPosizione->text()).isEmpty()) {
        Msg::warning(message(CardMessage::DuplicateRefused));
        return;
    }
    clearForDuplicate();
    // With the label empty, a second Duplicate is refused by the test above.
    lblPosizione->clear();
    // Nothing is read or written through this file; opening it only shows whether the archive can
    // be used before the user is told to go on.
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure(QStringLiteral("cmdDuplica"));
    if (QWidget *first = duplicateFocus())
        first->setFocus();
    file.close();
    Msg::information(message(CardMessage::DuplicateReady));
}

void CardWindow::cmdPrimoClick() { browse(ArchiveCursor::Move::First); }
void CardWindow::cmdIndietroClick() { browse(ArchiveCursor::Move::Previous); }
void CardWindow::cmdAvantiClick() { browse(ArchiveCursor::Move::Next); }
void CardWindow::cmdUltimoClick() { browse(ArchiveCursor::Move::Last); }

bool CardWindow::loadChosen(const Record &rec, int number)
{
    // Must come before show(), which replaces the record the user may still want to save.
    if (!leaveShown())
        return false;
    m_shown->show(rec, number);
    return true;
}

void CardWindow::browse(ArchiveCursor::Move how)
{
    // Indexed by the value of Move, so the names must keep the order of that enum: value 2 gives
    // "cmdAvanti". The name selects the failure box and the log entry.
    static const char *const names[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
    if (leaveShown())
        m_shown->browse(how, QString::fromLatin1(names[int(how)]));
}
