#pragma once
// A field table (CardField rows) and what the table gives every window built from it, a card
// or a document editor's header: the edit of each field, holding at most its record field's
// capacity; the Enter ring in table order; the required fields Save asks for, in table order,
// each with its warning and the focus on it.
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;
class RecordLayout;

enum class CardFieldKind {
    Edit,     // line edit, at most the field's capacity
    Province, // combo edit with the province codes
    Combo,    // combo edit offering `items`; any text may be typed
    List,     // combo box choosing one of `items` only
    Check,    // check box; the caption is its text
    Button,   // push button; the caption is its text
    Heading,  // a caption over a block of the card
};

// One control of the card. Tab goes in reading order; the edits, in table order, make the
// Enter ring (a field's `enterTo` sends Enter elsewhere) and Save checks the required ones in
// that order. The card's first field, focused on a cleared card, is where Enter goes from the
// table's last edit.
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
    QStringList items = {};   // the items of a Combo or List
    // The caption at the control's left and the row laid out on its own across the card (a
    // band): its controls side by side, each growing one in proportion to its span, so that
    // captions beside their fields neither widen the card's columns nor take a line of their
    // own. Consecutive band rows line up their first captions and first fields. Every field
    // of a band row is marked so.
    bool band = false;
    // Save asks for the field: when its trimmed text is empty, a warning box with this text
    // and the focus on the field. The card checks these in table order, before checkSave().
    const char *required = nullptr;
    // Where Enter goes from this edit (a control's name), when not to the next edit of the
    // table.
    const char *enterTo = nullptr;

    // The same field, required with `warning`; or with Enter going on to `control`.
    CardField needs(const char *warning) const
    {
        CardField f = *this;
        f.required = warning;
        return f;
    }
    CardField thenEnter(const char *control) const
    {
        CardField f = *this;
        f.enterTo = control;
        return f;
    }
};

namespace CardFields {

// An edit, a province or combo list, or a choice list: what the user types or picks into.
bool isInput(CardFieldKind kind);

// The control of an input field, named after it: a line edit, or a combo box (the provinces,
// or the field's items) whose text holds at most the layout's capacity of its field.
QWidget *makeInput(const CardField &f, const RecordLayout &layout, QWidget *parent);

// A window's control by its objectName.
using Lookup = std::function<QWidget *(const QString &)>;

// Enter in each input field goes to the next input field of the table, or where the field
// says; from the last it goes round to the first. Returns where Enter goes from the last
// field: the window's first field.
QWidget *enterRing(const QVector<CardField> &fields, const Lookup &control);

// Save's check of the table's required fields, in table order: the first whose trimmed text is
// empty gets its warning box and the focus, and the answer is false.
bool requiredFilled(const QVector<CardField> &fields, const Lookup &control);

} // namespace CardFields
