/*
 * Gives the document editor's input controls their typing behaviour through one event filter. The
 * constructor looks up each name from fieldNames in the editor, and attach stores a record for it
 * in m_fields, keyed by the control. eventFilter finds that record again and passes focus, key and
 * geometry events to enter, leave, keyPress and keyRelease, where the group derived from the
 * field's name selects the rules. Blanking of amounts runs beside this, off the textEdited signal.
 * The editor's controls must exist before this object is built, because attach skips a missing one
 * and nothing retries.
 */
#include "documents/editor/DocumentFieldInput.h"

#include "common/CommandBar.h"
#include "common/FormBinder.h"
#include "common/KeyFilter.h"
#include "common/Text.h"
#include "documents/editor/DocumentCalc.h"
#include "documents/editor/DocumentEditor.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The header's closed Return cycle.
const QStringList &headerChain() {
    static const QStringList c{
        "txtDitta",        "txtViaDitta",    "txtCapDitta",     "txtCittaDitta",
        "txtProvDitta",    "txtIvaDitta",    "txtCodFiscDitta", "txtLibero01",
        "txtLibero02",     "txtCliente",     "txtViaCliente",   "txtCapCliente",
        "txtCittaCliente", "txtProvCliente", "txtIvaCliente",   "txtCodFiscCliente",
        "txtRiferimenti",  "txtNumFatt",     "txtData",         "txtPagamento",
        "txtBanca",        "txtIban",        "txtNote"};
    return c;
}

// chkEs is a stop on the chain only: fieldNames leaves it out, so Return in txtPercSconto07 leads
// to chkEs07, but this filter does not handle keys there.
const QStringList &rowChain() {
    static const QStringList c{"txtQuant",  "txtCodice",     "txtDesc",
                               "txtPrezzo", "txtPercSconto", "chkEs"};
    return c;
}

// "txtQuant07" -> {"txtQuant", 7}; no row -> {name, 0}.
std::pair<QString, int> splitRow(const QString &name) {
    // The digits of txtLibero01 and txtLibero02 belong to the names; without the exclusion they
    // would pass for rows 1 and 2.
    if (name.size() > 2 && name.at(name.size() - 1).isDigit() &&
        name.at(name.size() - 2).isDigit() && !name.startsWith(QStringLiteral("txtLibero")))
        return {name.left(name.size() - 2), name.right(2).toInt()};
    return {name, 0};
}

// Callers keep i within 0 to 4, the bounds of the array.
QString totalName(int i) {
    static const char *const names[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva",
                                        "txtTotEsente", "txtTotFattura"};
    return QString::fromLatin1(names[i]);
}

} // namespace

DocumentFieldInput::DocumentFieldInput(DocumentEditor *editor) : QObject(editor), m_editor(editor) {
    for (const QString &name : fieldNames())
        attach(name);
}

// 23 header names, the rate and 5 edits in each of 30 rows make the 174. Row numbers are padded to
// two digits because splitRow recognises a row by exactly two trailing digits.
QStringList DocumentFieldInput::fieldNames() {
    QStringList names = headerChain();
    names << QStringLiteral("txtPercIva");
    for (int r = 1; r <= DocumentCalc::kRows; ++r)
        for (int c = 0; c < 5; ++c)
            names << rowChain().at(c) + QString::asprintf("%02d", r);
    return names;
}

QString DocumentFieldInput::nextField(const QString &name) {
    // txtPercIva lies outside the header cycle: Return leaves it for txtNote, but no field's
    // Return leads to it.
    if (name == QStringLiteral("txtPercIva"))
        return QStringLiteral("txtNote");
    const qsizetype h = headerChain().indexOf(name);
    // The modulo closes the cycle: txtNote at index 22 gives 23 % 23 = 0, which is txtDitta.
    if (h >= 0)
        return headerChain().at((h + 1) % headerChain().size());
    const auto [base, row] = splitRow(name);
    const qsizetype c = rowChain().indexOf(base);
    if (row > 0 && c >= 0 && c + 1 < rowChain().size())
        return rowChain().at(c + 1) + QString::asprintf("%02d", row);
    return {};
}

DocumentFieldInput::Group DocumentFieldInput::groupOf(const QString &name) {
    static const QHash<QString, Group> fixed{
        {"txtProvDitta", Group::ProvDitta},  {"txtProvCliente", Group::ProvCliente},
        {"txtCodFiscDitta", Group::Upper},   {"txtCodFiscCliente", Group::Upper},
        {"txtIban", Group::Upper},           {"txtIvaDitta", Group::VatNumber},
        {"txtIvaCliente", Group::VatNumber}, {"txtPercIva", Group::Rate},
        {"txtQuant", Group::Quantity},       {"txtPrezzo", Group::Price},
        {"txtPercSconto", Group::Discount}};
    // Row fields are looked up without their number, so txtPrezzo07 gives Price. Names not in the
    // table, such as txtDesc07 or txtLibero01, fall back to Plain.
    const auto [base, row] = splitRow(name);
    return fixed.value(row > 0 ? base : name, Group::Plain);
}

void DocumentFieldInput::attach(const QString &name) {
    QWidget *w = m_editor->control(name);
    if (!w)
        return;
    Field f{name, groupOf(name), splitRow(name).second, nullptr};
    // The frame sits behind the edit and shows as a yellow border around it.
    auto *frame = new QFrame(w->parentWidget());
    frame->setObjectName(QStringLiteral("eff") + name.mid(3));
    frame->setStyleSheet(QStringLiteral("background-color: yellow;"));
    frame->hide();
    f.frame = frame;
    w->installEventFilter(this);
    m_fields.insert(w, f);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // Paste, cut and drop change the text without a key: the amounts go stale too.
        const Field copy = f;
        // textEdited fires for edits by the user but not for QLineEdit::setText. The lambda holds
        // its own copy of the record, and blank needs only its group and row.
        connect(e, &QLineEdit::textEdited, this, [this, copy] { blank(copy); });
    }
}

QString DocumentFieldInput::fieldText(const Field &f) const { return m_editor->text(f.name); }

void DocumentFieldInput::setFieldText(const Field &f, const QString &text) {
    m_editor->setText(f.name, text);
}

bool DocumentFieldInput::eventFilter(QObject *watched, QEvent *event) {
    auto it = m_fields.find(watched);
    if (it == m_fields.end())
        return false;
    // The reference survives nested calls, such as the focus events set off by setFocus in
    // keyPress, because m_fields is filled only during construction.
    Field &f = it.value();
    switch (event->type()) {
    case QEvent::FocusIn:
        enter(f);
        break;
    case QEvent::FocusOut: {
        // Switching to another program or opening a popup is not leaving the field.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leave(f);
        break;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        return keyPress(f, k->key(), k->text());
    }
    case QEvent::ShortcutOverride: {
        // Filtered fields take no editing shortcuts (Ctrl+V and the like) either; the
        // commands' keys (Ctrl+S) still reach their commands.
        auto *k = static_cast<QKeyEvent *>(event);
        const Group g = f.group;
        if ((g == Group::VatNumber || g == Group::Quantity || g == Group::Price ||
             g == Group::Discount || g == Group::Rate) &&
            (k->modifiers() & Qt::ControlModifier) &&
            !CommandBar::isCommandKey(QKeySequence(k->keyCombination())))
            event->accept();
        break;
    }
    case QEvent::KeyRelease:
        keyRelease(f);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The layout moved the edit (the window was resized): the frame goes with it.
        if (f.frame->isVisible())
            enter(f);
        break;
    default:
        break;
    }
    // False lets the control process the event itself; only a KeyPress can be swallowed.
    return false;
}

void DocumentFieldInput::enter(Field &f) {
    QWidget *w = m_editor->control(f.name);
    // Three pixels on each side stay visible around the edit. Calling this again for a shown frame
    // just repositions it, which the Move and Resize cases rely on.
    f.frame->setGeometry(w->geometry().adjusted(-3, -3, 3, 3));
    f.frame->stackUnder(w);
    f.frame->show();
}

void DocumentFieldInput::leave(Field &f) {
    f.frame->hide();
    switch (f.group) {
    case Group::ProvCliente:
        // Repeats the conversion of keyRelease for text that arrived without a key release, such
        // as a paste by mouse.
        setFieldText(f, Text::upperAZ(Text::trim(fieldText(f))));
        break;
    case Group::Quantity:
    case Group::Discount:
    case Group::Rate:
        setFieldText(f, DocumentCalc::normaliseNumber(fieldText(f)));
        break;
    case Group::Price:
        setFieldText(f, DocumentCalc::normalisePrice(fieldText(f)));
        break;
    default:
        break;
    }
}

bool DocumentFieldInput::keyPress(Field &f, int key, const QString &text) {
    // Only a change of the text blanks the amounts (textEdited): a refused key, Return or Tab
    // leave them as they are.
    const bool row =
        f.group == Group::Quantity || f.group == Group::Price || f.group == Group::Discount;
    const bool filtered = row || f.group == Group::Rate || f.group == Group::VatNumber;
    // The last argument is false for VatNumber alone, the one filtered group that takes no comma.
    const auto verdict = KeyFilter::numeric(key, text, f.group != Group::VatNumber);
    if (verdict == KeyFilter::Verdict::MoveOn) {
        if (QWidget *next = m_editor->control(nextField(f.name)))
            next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The verdict is computed for every group because MoveOn applies to all of them; Discard
    // counts only in the filtered ones.
    return filtered && verdict == KeyFilter::Verdict::Discard;
}

void DocumentFieldInput::keyRelease(Field &f) {
    if (f.group != Group::ProvDitta && f.group != Group::ProvCliente && f.group != Group::Upper)
        return;
    QWidget *w = m_editor->control(f.name);
    QLineEdit *line = qobject_cast<QLineEdit *>(w);
    // A combo box that is not editable has no line edit, which gives null here and ends the method
    // below.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        line = combo->lineEdit();
    if (!line)
        return;
    const QString now = line->text();
    const QString upper = Text::upperAZ(Text::trim(now));
    // setText drops the selection and the undo history, so it is called only when the text really
    // changes.
    if (upper == now)
        return;
    // The typing position stays where it was, less the blanks trimmed before it.
    const int pos = line->cursorPosition();
    int leading = 0;
    while (leading < now.size() && now.at(leading).unicode() <= 0x20)
        ++leading;
    line->setText(upper);
    // With "  rm" and the cursor at 3, two leading blanks go and the cursor lands at 1, still
    // after the r. With "rm " and the cursor at 3, the upper bound pulls it back to 2.
    line->setCursorPosition(qBound(0, pos - qMin(pos, leading), int(upper.size())));
}

void DocumentFieldInput::blank(const Field &f) {
    const bool row =
        f.group == Group::Quantity || f.group == Group::Price || f.group == Group::Discount;
    if (!row && f.group != Group::Rate)
        return;
    // A change in txtPrezzo07 clears txtImporto07 and the five totals; a change of the rate clears
    // the totals and leaves the row amounts standing.
    if (row)
        m_editor->setText(QStringLiteral("txtImporto") + QString::asprintf("%02d", f.row),
                          QString());
    for (int i = 0; i < 5; ++i)
        m_editor->setText(totalName(i), QString());
}
