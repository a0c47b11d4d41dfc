/*
 * Turns a table of CardField rows into working inputs. makeInput creates each control under its
 * table name; enterRing and requiredFilled later find the controls again by that name through the
 * caller's Lookup, so the controls must exist before either is called. Table order decides both
 * the path of Enter and which missing field is reported first.
 */
#include "common/kit/CardFields.h"

#include "common/core/RecordLayout.h"
#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "common/kit/FormBinder.h"
#include "common/seams/Messages.h"

#include <QComboBox>
#include <QLineEdit>

namespace CardFields {

namespace {
// Optional texts of the table are null pointers; they become empty strings here.
QString str(const char *s) { return s ? QString::fromUtf8(s) : QString(); }
} // namespace

bool isInput(CardFieldKind kind)
{
    return kind == CardFieldKind::Edit || kind == CardFieldKind::Province ||
           kind == CardFieldKind::Combo || kind == CardFieldKind::List;
}

QWidget *makeInput(const CardField &f, const RecordLayout &layout, QWidget *parent)
{
    const QString name = str(f.control);
    QWidget *w = nullptr;
    QLineEdit *line = nullptr;
    if (f.kind == CardFieldKind::Province || f.kind == CardFieldKind::Combo) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // typed codes are not completed behind the user's back
        combo->addItems(f.kind == CardFieldKind::Province ? CardInput::provinces() : f.items);
        // Adding items to an empty combo box selects the first one; -1 leaves the field blank
        // until the user chooses.
        combo->setCurrentIndex(-1);
        line = combo->lineEdit();
        w = combo;
    } else if (f.kind == CardFieldKind::List) {
        auto *combo = new QComboBox(parent);
        combo->addItems(f.items);
        combo->setCurrentIndex(-1);
        w = combo;
    } else {
        line = new QLineEdit(parent);
        w = line;
    }
    w->setObjectName(name);
    // A List has no line edit and so no limit; a capacity of 0 or less leaves the edit's default
    // length.
    if (const int capacity = FormBinder::capacity(layout, name); line && capacity > 0)
        line->setMaxLength(capacity);
    return w;
}

// Only input kinds take part; checks, buttons and headings are skipped. With three inputs the last
// has index 2, and (2 + 1) % 3 leads back to 0; a single input leads to itself. A field's enterTo
// overrides its neighbour, also for the last one, whose target is the result. A table without
// inputs returns null.
QWidget *enterRing(const QVector<CardField> &fields, const Lookup &control)
{
    QList<const CardField *> inputs;
    for (const CardField &f : fields)
        if (isInput(f.kind))
            inputs << &f;
    QWidget *first = nullptr;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const CardField &f = *inputs.at(i);
        QWidget *next =
            control(str(f.enterTo ? f.enterTo : inputs.at((i + 1) % inputs.size())->control));
        QWidget *edit = control(str(f.control));
        CardInput::enterMovesTo(edit, next);
        if (QLineEdit *line = CardInput::lineEditOf(edit); line && line != edit)
            CardInput::enterMovesTo(line, next); // the line edit of a combo box
        if (i == inputs.size() - 1)
            first = next;
    }
    return first;
}

bool requiredFilled(const QVector<CardField> &fields, const Lookup &control)
{
    for (const CardField &f : fields) {
        if (!f.required)
            continue;
        QWidget *w = control(str(f.control));
        if (!Text::trim(FormBinder::controlText(w)).isEmpty())
            continue;
        Msg::warning(str(f.required));
        if (w)
            w->setFocus();
        // Stops at the first empty field, so the user gets one warning at a time.
        return false;
    }
    return true;
}

} // namespace CardFields
