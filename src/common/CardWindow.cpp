/*
 * Moves one record at a time between the controls of a card and its record file. Save, Duplicate
 * and the browse commands each open the archive anew, and all of them read the card's state from
 * lblPosizione: empty means a record not yet in the archive, a number means that record. Loading
 * goes through loadChosen(), which fills the controls and then sets the label, while Save collects
 * the controls with storeRecord() and appends or overwrites. Commands connected with onClick() run
 * inside guarded(), so an exception ends as the message of archiveFailure().
 */
#include "common/CardWindow.h"

#include "common/FormBinder.h"
#include "common/Misc.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QAbstractButton>
#include <QLabel>
#include <QShowEvent>
#include <exception>

const QString CardWindow::kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString CardWindow::kInserted =
    QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString CardWindow::kEmptyArchive =
    QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString CardWindow::kDuplicateRefused =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                   "questa è stata inserita in archivio.");
const QString CardWindow::kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");

namespace {

// The caller word and help texts of a CardSpec may be left at nullptr; they become a null QString
// here.
QString str(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

const char *const kAttachmentLabels[] = {"lblFile01", "lblDesc01", "lblFile02",
                                         "lblDesc02", "lblFile03", "lblDesc03"};

} // namespace

void CardWindow::cmdFileClick()
{
    CardDialogs::attachments(this, str(m_spec.callerWord), attachmentTexts());
}

void CardWindow::cmdGuidaClick()
{
    CardDialogs::help(this, str(m_spec.helpTitle), str(m_spec.helpText));
}

// No check: an empty address still opens a bare "mailto:".
void CardWindow::btnEmailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + fieldText(QStringLiteral("txtEmail")) + u'"');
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

// Asked again by each command, so an override may name a different file from one command to the
// next.
QString CardWindow::archivePath() const { return ProgramFolder::file(layout().archiveName()); }

QWidget *CardWindow::control(const QString &name) const { return findChild<QWidget *>(name); }

QString CardWindow::fieldText(const QString &name) const
{
    return Text::trim(FormBinder::controlText(control(name)));
}

void CardWindow::setFieldText(const QString &name, const QString &text)
{
    if (QWidget *w = control(name))
        FormBinder::setControlText(w, text);
}

void CardWindow::loadRecord(const Record &rec) { FormBinder::load(rec, this); }

void CardWindow::storeRecord(Record &rec) const
{
    // FormBinder::store() is given a non-const widget, hence the cast in this const method.
    FormBinder::store(const_cast<CardWindow *>(this), rec);
}

void CardWindow::clearForDuplicate()
{
    for (const char *name : kAttachmentLabels)
        setFieldText(str(name), QString());
}

CardDialogs::Texts CardWindow::attachmentTexts() const
{
    CardDialogs::Texts texts;
    // The first three letters are exchanged: the text of "lblFile01" is handed over as
    // "txtFile01", the name of the dialog's edit.
    for (const char *name : kAttachmentLabels)
        texts.append({QStringLiteral("txt") + str(name).mid(3), fieldText(str(name))});
    return texts;
}

bool CardWindow::require(const QString &name, const QString &warning)
{
    // The text arrives trimmed, so a field holding only spaces counts as empty.
    if (!fieldText(name).isEmpty())
        return true;
    Msg::warning(warning);
    if (QWidget *w = control(name))
        w->setFocus();
    return false;
}

void CardWindow::guarded(const std::function<void()> &command, const QString &name)
{
    // A click handler runs from the Qt event loop, which exceptions must not cross, so both kinds
    // are stopped here.
    try {
        command();
    } catch (const std::exception &) {
        archiveFailure(name);
    } catch (...) {
        archiveFailure(name);
    }
}

void CardWindow::onClick(const QString &name, std::function<void()> command)
{
    auto *button = qobject_cast<QAbstractButton *>(control(name));
    // A name that is missing on this card, or belongs to something other than a button, is passed
    // over without a connection.
    if (!button)
        return;
    // With this as context object the connection ends with the window, so the captured pointer is
    // not used after it is gone.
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

void CardWindow::archiveFailure(const QString &command)
{
    // A kind stored for this command name wins; otherwise the card's general m_failureKind decides
    // between the two boxes.
    if (m_commandFailureKinds.value(command, m_failureKind) == MsgKind::Warning)
        Msg::warning(kArchiveMessage);
    else
        Msg::error(kArchiveMessage);
}

void CardWindow::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Going on would clear a card that is being edited.
    if (event->spontaneous())
        return;
    SettingsBlock::read(this, m_spec.settings);
    clearCard();
}

void CardWindow::onClose()
{
    guarded([this] { SettingsBlock::write(this, m_spec.settings); });
}

void CardWindow::cmdNuovoClick()
{
    clearCard();
    newRecord();
}

void CardWindow::cmdSalvaClick()
{
    // Runs before the fields are collected, so defaults filled in by the check reach the record.
    if (!checkSave())
        return;
    Record rec(layout());
    storeRecord(rec);
    const QString save = QStringLiteral("cmdSalva");
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure(save);
    // Kept until the end, because the label is overwritten before the closing message has to tell
    // an insertion from a change.
    const QString shown = Text::trim(lblPosizione->text());
    int number = 0;
    if (!shown.isEmpty()) {
        bool ok = false;
        number = shown.toInt(&ok);
        // A label that is not a number stops here before anything is written. With "7" record 7 is
        // overwritten.
        if (!ok || !file.write(number, rec))
            return archiveFailure(save);
    } else {
        number = file.append(rec);
        // Append answers with the new record's number, and 0 means failure. The label is then
        // still empty, so another Save tries to append again.
        if (number == 0)
            return archiveFailure(save);
    }
    // Closed before the message, so the archive is not held open while the box waits for the user.
    file.close();
    lblPosizione->setText(QString::number(number));
    Msg::information(message(shown.isEmpty() ? CardMessage::Inserted : CardMessage::Saved));
}

void CardWindow::cmdDuplicaClick()
{
    if (Text::trim(lblPosizione->text()).isEmpty()) {
        Msg::warning(message(CardMessage::DuplicateRefused));
        return;
    }
    clearForDuplicate();
    // The empty label is what makes the copy: with record 7 shown, the next Save appends a new
    // record and leaves 7 as it was.
    lblPosizione->clear();
    // Nothing is read or written here; opening only shows that the archive can be reached before
    // the user is told to go on.
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure(QStringLiteral("cmdDuplica"));
    if (m_first)
        m_first->setFocus();
    file.close();
    Msg::information(message(CardMessage::DuplicateReady));
}

void CardWindow::cmdPrimoClick() { browse(Browse::First); }
void CardWindow::cmdIndietroClick() { browse(Browse::Previous); }
void CardWindow::cmdAvantiClick() { browse(Browse::Next); }
void CardWindow::cmdUltimoClick() { browse(Browse::Last); }

bool CardWindow::loadNumber(RecordFile &file, int number)
{
    // Reading goes into a separate record, so a failed read leaves the controls and the label
    // untouched.
    Record rec(layout());
    if (!file.read(number, rec))
        return false;
    file.close();
    loadChosen(rec, number);
    return true;
}

void CardWindow::loadChosen(const Record &rec, int number)
{
    // The label follows the fields: if loading throws, it keeps the number it had.
    loadRecord(rec);
    lblPosizione->setText(QString::number(number));
}

// The shown number stays in lblPosizione alone: an empty label is a new card and counts as
// 0, and the label changes only once a record has been read.
void CardWindow::browse(Browse how)
{
    // In the order of the Browse enumerators, whose value is the index; a change to one needs the
    // same change in the other.
    static const char *const names[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
    const QString command = QString::fromLatin1(names[int(how)]);
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure(command);
    const QString shown = Text::trim(lblPosizione->text());
    if (how == Browse::Previous && shown == QLatin1String("1"))
        return; // already on the first record
    const int count = file.count();
    if (count == 0) {
        file.close();
        Msg::information(message(CardMessage::EmptyArchive));
        return;
    }
    bool ok = true;
    // A text that is no number clears ok and ends as an archive failure, rather than being taken
    // for a new card.
    const int p = shown.isEmpty() ? 0 : shown.toInt(&ok);
    if (!ok)
        return archiveFailure(command);
    int number = 0;
    switch (how) {
    case Browse::First:
        number = 1;
        break;
    case Browse::Last:
        number = count;
        break;
    case Browse::Previous:
        // From record 5 this goes to 4; from a new card, which has no predecessor, to record 1.
        number = p == 0 ? 1 : p - 1;
        break;
    case Browse::Next:
        // With 5 records, 5 stays where it is and 4 goes to 5. A new card counts as 0 and
        // therefore goes to record 1.
        if (p >= count)
            return; // already on the last record
        number = p + 1;
        break;
    }
    if (!loadNumber(file, number))
        archiveFailure(command);
}
