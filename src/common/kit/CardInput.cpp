#include "common/kit/CardInput.h"

#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/kit/KeyFilter.h"
#include "common/seams/Messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <optional>

namespace CardInput {

namespace {

// Key filters and casing rules of one edit.
class RuleFilter : public QObject
{
public:
    RuleFilter(QWidget *edit, unsigned rules) : QObject(edit), m_edit(edit), m_rules(rules) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return swallows(static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            if (m_rules & OnRelease)
                fix();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Return and Enter pass on to the Enter chain; the digit rule decides the rest.
    bool swallows(const QKeyEvent *key) const
    {
        if (!(m_rules & (Digits | DigitsComma)) || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter)
            return false;
        return !KeyFilter::typed(*key, m_rules & DigitsComma);
    }

    void fix() const
    {
        QLineEdit *line = lineEditOf(m_edit);
        if (!line)
            return;
        const QString old = line->text();
        const QString text = transformed(old, m_rules);
        if (text == old)
            return;
        // The cursor stays after the same characters: only blanks cut at the left move it.
        int cursor = line->cursorPosition();
        if (m_rules & Trim) {
            int lead = 0;
            while (lead < old.size() && old.at(lead).unicode() <= 0x20)
                ++lead;
            cursor -= std::min(lead, cursor);
        }
        line->setText(text);
        line->setCursorPosition(std::min(cursor, int(text.size())));
    }

    QWidget *m_edit;
    unsigned m_rules;
};

class ChainFilter : public QObject
{
public:
    ChainFilter(QWidget *from, QWidget *next) : QObject(from), m_next(next) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (m_next)
            m_next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QPointer<QWidget> m_next;
};

class FrameFilter : public QObject
{
public:
    FrameFilter(QWidget *edit, QFrame *frame) : QObject(edit), m_edit(edit), m_frame(frame) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_frame)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            place();
            m_frame->show();
            break;
        case QEvent::FocusOut:
            m_frame->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place()
    {
        // The card may move the edit into a box with its button after the frame was made.
        if (m_frame->parentWidget() != m_edit->parentWidget())
            m_frame->setParent(m_edit->parentWidget());
        m_frame->setGeometry(m_edit->geometry().adjusted(-3, -3, 3, 3));
        m_frame->stackUnder(m_edit);
    }

    QWidget *m_edit;
    QPointer<QFrame> m_frame;
};

class HintFilter : public QObject
{
public:
    HintFilter(QWidget *control, QLabel *line, QString text, bool clearsOnly)
        : QObject(control), m_line(line), m_text(std::move(text)), m_clearsOnly(clearsOnly)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_line)
            return false;
        if (event->type() == QEvent::Enter) {
            m_line->setText(m_clearsOnly ? QString() : m_text);
        } else if (event->type() == QEvent::Leave && !m_clearsOnly) {
            m_line->clear(); // the pointer goes back to the background
        } else if (event->type() == QEvent::MouseMove) {
            m_line->setText(m_clearsOnly ? QString() : m_text);
            // A plain move over a control must not reach the background behind it, which
            // clears; a move with a button held belongs to the control (a press being dragged).
            return !m_clearsOnly && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
        }
        return false;
    }

private:
    QPointer<QLabel> m_line;
    QString m_text;
    bool m_clearsOnly;
};

// --- Numeric edits: a pasted or dropped text is taken whole or not at all -------------------

// A blank or a line break around a pasted text (a spreadsheet cell copies as "12" CR LF).
bool isBlank(QChar c) { return c.unicode() <= 0x20 || c.isSpace(); }

QString outerBlanksOff(const QString &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text.at(b)))
        ++b;
    while (e > b && isBlank(text.at(e - 1)))
        --e;
    return text.mid(b, e - b);
}

// Only digits, and commas where the edit takes them.
bool numberCharacters(const QString &text, bool comma)
{
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (comma && c == u',')))
            return false;
    return true;
}

// Whether `line` takes `text` whole in place of `replaced` of its characters.
bool takes(const QLineEdit *line, const QString &text, qsizetype replaced, bool comma)
{
    return numberCharacters(text, comma) &&
           line->text().size() - replaced + text.size() <= line->maxLength();
}

// The numeric edit's rule for every change, whatever made it: only digits (and commas), and
// nothing cut. A line edit cuts a longer insertion to its maximum length before any validator
// sees it, and says so with inputRejected, just before the validator runs on what it kept: that
// text is refused whole. (The edit says inputRejected again after any refusal, for the text it
// then puts back: that one is no cut.) A paste that reaches the edit without the paste filter (a
// paste() of the program) loses the blanks around what it inserts here; a text the program sets
// keeps its blanks.
class NumberValidator : public QValidator
{
public:
    static constexpr const char *kName = "numberRule";

    NumberValidator(QLineEdit *line, bool comma)
        : QValidator(line), m_line(line), m_comma(comma), m_before(line->text())
    {
        setObjectName(QString::fromLatin1(kName));
        connect(line, &QLineEdit::textChanged, this, [this](const QString &t) { m_before = t; });
        connect(line, &QLineEdit::inputRejected, this, [this] { rejected(); });
    }
    bool comma() const { return m_comma; }

    State validate(QString &input, int &pos) const override
    {
        const bool cut = m_cut && *m_cut == input;
        m_cut.reset();
        if (cut) {
            m_refusedCut = input;
            return Invalid;
        }
        m_refusedCut.reset();
        // A text the program sets (a record loaded) is shown as it is: only what the user put
        // in loses its blanks. Setting a text starts the edit's history anew, so the edit
        // counts as modified only after a change of the user.
        if (m_line->isModified())
            insertedBlanksOff(input, pos);
        return numberCharacters(input, m_comma) ? Acceptable : Invalid;
    }

private:
    void rejected()
    {
        const QString now = m_line->text();
        if (m_refusedCut && *m_refusedCut == now) {
            m_refusedCut.reset(); // the edit putting back what it had
            return;
        }
        m_cut = now;
    }
    // The part of `input` that differs from the text before the change, without the blanks at
    // its ends.
    void insertedBlanksOff(QString &input, int &pos) const
    {
        const qsizetype most = std::min(m_before.size(), input.size());
        qsizetype head = 0;
        while (head < most && m_before.at(head) == input.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < most - head &&
               m_before.at(m_before.size() - 1 - tail) == input.at(input.size() - 1 - tail))
            ++tail;
        qsizetype b = head, e = input.size() - tail;
        while (b < e && isBlank(input.at(b)))
            ++b;
        while (e > b && isBlank(input.at(e - 1)))
            --e;
        if (b == head && e == input.size() - tail)
            return;
        const qsizetype end = input.size() - tail;
        if (pos >= end)
            pos -= int((b - head) + (end - e));
        else if (pos > head)
            pos = int(head + std::clamp<qsizetype>(pos - b, 0, e - b));
        input = input.left(head) + input.mid(b, e - b) + input.right(tail);
    }

    QLineEdit *m_line;
    bool m_comma;
    QString m_before;                            // the text before the change being validated
    mutable std::optional<QString> m_cut;        // what the edit kept of a cut insertion
    mutable std::optional<QString> m_refusedCut; // a cut text just refused
};

// The ways a user pastes into a numeric edit or drops on it: the text loses its outer blanks,
// then goes in whole or not at all.
class PasteFilter : public QObject
{
public:
    PasteFilter(QWidget *target, QLineEdit *line, bool comma)
        : QObject(target), m_line(line), m_comma(comma)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_line || m_line->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->matches(QKeySequence::Paste))
                return false;
            // Ctrl+Shift+Insert pastes the selection where the system keeps one.
            const bool selection = key->key() == Qt::Key_Insert &&
                                   (key->modifiers() & Qt::ControlModifier) &&
                                   QApplication::clipboard()->supportsSelection();
            return paste(selection ? QClipboard::Selection : QClipboard::Clipboard, true);
        }
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where the system keeps one, at the
            // cursor its press has put where clicked, as the edit itself does.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::MiddleButton ||
                !QApplication::clipboard()->supportsSelection())
                return false;
            m_line->deselect();
            return paste(QClipboard::Selection, false);
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (fromItself(drag) || !drag->mimeData()->hasText() ||
                takes(m_line, outerBlanksOff(drag->mimeData()->text()), 0, m_comma))
                return false;
            drag->ignore();
            return true;
        }
        case QEvent::Drop:
            return drop(static_cast<QDropEvent *>(event));
        default:
            return false;
        }
    }

private:
    // A drag within the edit moves or copies what it holds, as in any edit.
    bool fromItself(const QDropEvent *drop) const { return drop->source() == m_line.data(); }

    // True when the paste is done here (or refused); false leaves a text that needs nothing
    // to the edit's own paste.
    bool paste(QClipboard::Mode mode, bool byKey)
    {
        const QString raw = QApplication::clipboard()->text(mode);
        const QString text = outerBlanksOff(raw);
        // Blanks alone (an empty spreadsheet cell), or no text at all (a picture copied), are
        // no number: nothing is pasted, and a selected number stays.
        if (text.isEmpty())
            return true;
        if (!takes(m_line, text, m_line->selectedText().size(), m_comma))
            return true;
        if (text == raw && mode == QClipboard::Clipboard) {
            if (byKey)
                return false;
            m_line->paste();
        } else {
            insertAsOneStep(text);
        }
        return true;
    }

    // Inserts `text` as the edit's own paste does: one step of its undo history, apart from
    // the typing before it. The edit keeps a run of typing and an insertion that follows it as
    // one step, and only a selection removed first starts a new one: with nothing selected, the
    // character beside the cursor is selected and put back with the text.
    void insertAsOneStep(const QString &text)
    {
        const QString shown = m_line->text();
        const int at = m_line->cursorPosition();
        if (m_line->hasSelectedText() || shown.isEmpty()) {
            m_line->insert(text);
        } else if (at > 0) {
            m_line->setSelection(at - 1, 1);
            m_line->insert(shown.at(at - 1) + text);
        } else {
            m_line->setSelection(0, 1);
            m_line->insert(text + shown.at(0));
            m_line->setCursorPosition(int(text.size()));
        }
    }

    // The edit's own menu, whose paste follows the rule.
    void contextMenu(const QContextMenuEvent *event)
    {
        QMenu *menu = m_line->createStandardContextMenu();
        if (!menu)
            return;
        // The paste item is the one the edit connected to its paste() (Qt 6.4 connects it by
        // name; a later Qt may connect the member).
        for (QAction *action : menu->actions())
            if (QObject::disconnect(action, SIGNAL(triggered()), m_line.data(), SLOT(paste())) |
                QObject::disconnect(action, &QAction::triggered, m_line.data(), &QLineEdit::paste))
                connect(action, &QAction::triggered, this,
                        [this] { paste(QClipboard::Clipboard, false); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    bool drop(QDropEvent *event)
    {
        if (fromItself(event) || !event->mimeData()->hasText())
            return false;
        const QString raw = event->mimeData()->text();
        const QString text = outerBlanksOff(raw);
        if (!takes(m_line, text, 0, m_comma)) {
            event->ignore();
            return true;
        }
        if (text == raw)
            return false;
        // The same drop with the text the edit takes.
        QMimeData trimmed;
        trimmed.setText(text);
        QDropEvent again(event->position(), event->possibleActions(), &trimmed, event->buttons(),
                         event->modifiers());
        QApplication::sendEvent(m_line, &again);
        event->setDropAction(again.dropAction());
        event->setAccepted(again.isAccepted());
        return true;
    }

    QPointer<QLineEdit> m_line;
    bool m_comma;
};

// A leave rule: the edit's text passes through `normalise` when the focus leaves the edit.
// Switching to another program or opening a popup is not leaving it. The rule also remembers
// a change by the user that no leaving has followed yet: a text dropped on the edit from
// elsewhere never gave it the focus, so only a command (applyLeaveRules) brings it to its form.
class LeaveFilter : public QObject
{
public:
    static constexpr const char *kName = "leaveRule";

    LeaveFilter(QLineEdit *edit, std::function<QString(const QString &)> normalise)
        : QObject(edit), m_edit(edit), m_normalise(std::move(normalise))
    {
        setObjectName(QString::fromLatin1(kName));
        connect(edit, &QLineEdit::textEdited, this, [this](const QString &text) {
            m_pending = true;
            m_typed = text;
        });
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            run();
        return false;
    }
    QString normalised(const QString &text) const { return m_normalise(text); }
    // What leaving makes of the text: its normal form, or the text as it is when the normal
    // form does not fit the edit (a rule never cuts its own result).
    QString left(const QString &text) const
    {
        const QString normal = m_normalise(text);
        return normal.size() > m_edit->maxLength() ? text : normal;
    }
    void run()
    {
        m_pending = false;
        const QString typed = m_edit->text();
        const QString text = left(typed);
        if (text != typed)
            m_edit->setText(text);
    }
    QLineEdit *edit() const { return m_edit; }
    // The user changed the text since the rule last ran.
    bool pending() const { return m_pending; }
    // The edit shows a text the user put in whose normal form does not fit the edit. A text
    // the program set (a record loaded) is stored as it is and never counts.
    bool unfit() const
    {
        const QString text = m_edit->text();
        return m_typed && *m_typed == text && m_normalise(text).size() > m_edit->maxLength();
    }

private:
    QLineEdit *m_edit;
    std::function<QString(const QString &)> m_normalise;
    bool m_pending = false;
    std::optional<QString> m_typed; // the text of the user's last change
};

QList<LeaveFilter *> leaveRulesOf(QObject *holder, Qt::FindChildOptions how)
{
    QList<LeaveFilter *> out;
    if (!holder)
        return out;
    for (QObject *o : holder->findChildren<QObject *>(QString::fromLatin1(LeaveFilter::kName), how))
        if (auto *rule = dynamic_cast<LeaveFilter *>(o))
            out << rule;
    return out;
}

// The widgets an edit's key and focus events reach: an editable combo box passes them on to
// its line edit, which may hold the focus itself.
QList<QWidget *> targetsOf(QWidget *edit)
{
    QList<QWidget *> out{edit};
    if (auto *combo = qobject_cast<QComboBox *>(edit); combo && combo->lineEdit())
        out << combo->lineEdit();
    return out;
}

// True when the trimmed text is empty or reads as a number; a number too large to keep counts
// as one, since Save refuses it with its own warning.
bool isNumberOrEmpty(const QString &text)
{
    const QString t = Text::trim(text);
    return t.isEmpty() || Numbers::fromText(t) || Numbers::tooLarge(t);
}

// The leave rule of a line edit, or nullptr.
LeaveFilter *leaveRuleOf(QLineEdit *line)
{
    const QList<LeaveFilter *> rules = leaveRulesOf(line, Qt::FindDirectChildrenOnly);
    return rules.isEmpty() ? nullptr : rules.first();
}

// The first of `inOrder` whose text is neither empty nor a number, or whose number the user
// put in does not fit the edit in its normal form, with the warning it gets.
std::optional<std::pair<QWidget *, QString>> firstRefusedNumber(const QList<QWidget *> &inOrder)
{
    for (QWidget *w : inOrder) {
        QLineEdit *line = lineEditOf(w);
        if (!line)
            continue;
        if (!isNumberOrEmpty(line->text()))
            return std::pair{w, kInvalidNumber};
        if (const LeaveFilter *rule = leaveRuleOf(line); rule && rule->unfit())
            return std::pair{w, tooLargeFor(w)};
    }
    return std::nullopt;
}

} // namespace

QLineEdit *lineEditOf(QWidget *edit)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        return line;
    if (auto *combo = qobject_cast<QComboBox *>(edit))
        return combo->lineEdit();
    return nullptr;
}

QString transformed(const QString &text, unsigned rules)
{
    QString t = text;
    if (rules & Trim)
        t = Text::trim(t);
    if (rules & Upper)
        t = Text::upperAZ(t);
    return t;
}

QString amountText(const QString &text)
{
    const QString t = Text::trim(text);
    if (t.isEmpty())
        return QStringLiteral("0,00");
    // A number too large to keep, or a text that is no number, stays as typed: the commands
    // that use it refuse it with their warning, never with a number the user did not give.
    const auto value = Numbers::fromText(t);
    if (!value)
        return text;
    return MoneyText(Numbers::toText(Rounder(*value, 4)));
}

QString wholeText(const QString &text)
{
    const QString t = Text::trim(text);
    if (t.isEmpty())
        return QStringLiteral("0");
    const auto value = Numbers::fromText(t);
    if (!value)
        return text;
    const QString out = Numbers::toText(Rounder(*value, 0));
    if (out == QLatin1String(",") || out.startsWith(u',') || out.endsWith(u','))
        return QStringLiteral("0");
    return out;
}

void normaliseOnLeave(QLineEdit *edit, std::function<QString(const QString &)> normalise)
{
    // The line edit of an editable combo box may pass its focus to the box.
    auto *combo = qobject_cast<QComboBox *>(edit->parentWidget());
    auto *rule = new LeaveFilter(edit, std::move(normalise));
    for (QWidget *w :
         targetsOf(combo && combo->lineEdit() == edit ? static_cast<QWidget *>(combo) : edit))
        w->installEventFilter(rule);
}

void applyLeaveRules(QWidget *window)
{
    if (!window)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == window || window->isAncestorOf(focus)))
        for (LeaveFilter *rule : leaveRulesOf(lineEditOf(focus), Qt::FindDirectChildrenOnly))
            rule->run();
    // An edit the user changed without ever holding the focus (a drop) has not been left.
    for (LeaveFilter *rule : leaveRulesOf(window, Qt::FindChildrenRecursively))
        if (rule->pending())
            rule->run();
}

void asIfLeft(QWidget *window, const std::function<void()> &body)
{
    QList<std::pair<QLineEdit *, QString>> shown;
    for (LeaveFilter *rule : leaveRulesOf(window, Qt::FindChildrenRecursively)) {
        QLineEdit *line = rule->edit();
        const QString text = line->text();
        const QString left = rule->left(text);
        if (left == text)
            continue;
        shown.append({line, text});
        const QSignalBlocker quiet(line);
        line->setText(left);
    }
    body();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const QSignalBlocker quiet(it->first);
        it->first->setText(it->second);
    }
}

const QString kInvalidNumber = QStringLiteral("Attenzione: valore non valido.");

QString tooLargeFor(QWidget *edit)
{
    QLineEdit *line = lineEditOf(edit);
    if (!line)
        return Numbers::kTooLargeMessage;
    // The decimals the edit's numbers are written with: those of its normal form of 0.
    const LeaveFilter *rule = leaveRuleOf(line);
    const QString zero = rule ? rule->normalised(QStringLiteral("0")) : QStringLiteral("0");
    const qsizetype comma = zero.indexOf(u',');
    const int decimals = comma < 0 ? 0 : int(zero.size() - comma - 1);
    return Numbers::tooLargeFor(Numbers::integerDigits(line->maxLength(), decimals));
}

bool numbersValid(const QList<QWidget *> &inOrder, const std::function<void(QWidget *)> &focus)
{
    const auto refused = firstRefusedNumber(inOrder);
    if (!refused)
        return true;
    QWidget *bad = refused->first;
    Msg::warning(refused->second);
    if (focus)
        focus(bad);
    else
        bad->setFocus();
    return false;
}

void onUserEdit(QWidget *edit, const std::function<void()> &hook)
{
    if (QLineEdit *line = lineEditOf(edit))
        QObject::connect(line, &QLineEdit::textEdited, line, [hook] { hook(); });
}

void apply(QWidget *edit, unsigned rules)
{
    if (!edit)
        return;
    for (QWidget *w : targetsOf(edit))
        w->installEventFilter(new RuleFilter(edit, rules));
    if (QLineEdit *line = lineEditOf(edit); line && (rules & (OnLeave | Amount))) {
        const unsigned leave = rules;
        normaliseOnLeave(line, [leave](const QString &text) {
            QString t = (leave & OnLeave) ? transformed(text, leave) : text;
            return (leave & Amount) ? amountText(t) : t;
        });
    }
    // Pasted or dropped text follows the same rule as typed keys, and is never cut.
    if (rules & (Digits | DigitsComma))
        numericEdit(edit, rules & DigitsComma);
}

void numericEdit(QWidget *edit, bool comma)
{
    QLineEdit *line = lineEditOf(edit);
    if (!line || line->findChild<NumberValidator *>(QString::fromLatin1(NumberValidator::kName),
                                                    Qt::FindDirectChildrenOnly))
        return;
    line->setValidator(new NumberValidator(line, comma));
    for (QWidget *w : targetsOf(edit))
        w->installEventFilter(new PasteFilter(w, line, comma));
}

void enterMovesTo(QWidget *from, QWidget *to)
{
    from->installEventFilter(new ChainFilter(from, to));
}

void enterChain(const QList<QWidget *> &chain)
{
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QWidget *next = chain.at((i + 1) % chain.size());
        for (QWidget *w : targetsOf(chain.at(i)))
            w->installEventFilter(new ChainFilter(chain.at(i), next));
    }
}

QFrame *focusFrame(QWidget *edit, const QString &name)
{
    auto *frame = new QFrame(edit->parentWidget());
    frame->setObjectName(name);
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: #ffff00; border: none; }").arg(name));
    frame->hide();
    for (QWidget *w : targetsOf(edit))
        w->installEventFilter(new FrameFilter(edit, frame));
    return frame;
}

void hint(QWidget *control, QLabel *line, const QString &text)
{
    control->setMouseTracking(true);
    control->installEventFilter(new HintFilter(control, line, text, false));
}

void clearsHint(QWidget *background, QLabel *line)
{
    background->setMouseTracking(true);
    background->installEventFilter(new HintFilter(background, line, QString(), true));
}

const QStringList &provinces()
{
    static const QStringList codes =
        QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL "
                       "CN CO CR CS "
                       "CT CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC "
                       "MD ME MI MN "
                       "MO MS MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE "
                       "RG RI RM RN "
                       "RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
            .split(u' ');
    return codes;
}

} // namespace CardInput
