/*
 * Moves text between a record and a form by walking the record's layout and looking up the control
 * of each element by object name. load and store index the form's controls once, then take the
 * check box or the text path; controlText and setControlText hide the widget type behind plain
 * text. The named-text helpers search the widget tree directly, and fits combines them with
 * capacity to measure a text against its field.
 */
#include "common/kit/FormBinder.h"

#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/kit/WindowRules.h"
#include "common/seams/Clock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Indexes the named descendants of the form, so a load needs one walk of the tree instead of a
// search per field. Of several controls with one name the first found is kept.
QHash<QString, QWidget *> controlsOf(QWidget *form)
{
    QHash<QString, QWidget *> map;
    const auto all = form->findChildren<QWidget *>();
    const QWidget *own = form->window();
    for (QWidget *w : all)
        // A dialog the form opened is its child too; its controls are not the form's.
        if (!w->objectName().isEmpty() && w->window() == own && !map.contains(w->objectName()))
            map.insert(w->objectName(), w);
    return map;
}

} // namespace

namespace FormBinder {

int capacity(const RecordLayout &layout, const QString &control)
{
    for (const FieldDef &def : layout.fields()) {
        if (def.count == 1 && def.control == control)
            return def.capacity;
        // An array element is the base name plus exactly two digits: with txtQuant as base,
        // txtQuant07 has 8 + 2 characters and matches, while txtQuant7 and txtQuant itself do not.
        if (def.count > 1 && control.size() == def.control.size() + 2 &&
            control.startsWith(def.control) && control.at(control.size() - 1).isDigit() &&
            control.at(control.size() - 2).isDigit())
            return def.capacity;
    }
    return 0;
}

bool fits(QWidget *form, const RecordLayout &layout, const QStringList &controls, int decimals,
          const std::function<void(const QString &)> &focus)
{
    for (const QString &name : controls) {
        const int cap = capacity(layout, name);
        // A name without a field counts as fitting, and so does a control that is not there, since
        // its text reads as empty.
        if (cap <= 0 || Text::trim(namedText(form, name)).size() <= cap)
            continue;
        Msg::warning(Numbers::tooLargeFor(Numbers::integerDigits(cap, decimals)));
        focus(name);
        return false;
    }
    return true;
}

QString controlText(const QWidget *w)
{
    if (auto e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (auto l = qobject_cast<const QLabel *>(w))
        return l->text();
    // Check boxes end here too, which is why load and store handle them before asking for text.
    return {};
}

void setControlText(QWidget *w, const QString &text)
{
    if (auto e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto c = qobject_cast<QComboBox *>(w)) {
        // An editable combo box takes a text that is not in its list; a fixed one can only show
        // its items, so an unknown text gives index -1 and leaves it without a selection.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(text);
    else if (auto t = qobject_cast<QTextEdit *>(w))
        t->setPlainText(text);
    else if (auto l = qobject_cast<QLabel *>(w)) {
        // Record and user texts are never read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
    }
}

void load(const Record &rec, QWidget *form) { load(rec, form, {}); }

void load(const Record &rec, QWidget *form, const QStringList &skip)
{
    const auto controls = controlsOf(form);
    const RecordLayout &layout = rec.layout();
    for (int f = 0; f < layout.fieldCount(); ++f) {
        if (skip.contains(layout.fields().at(f).name))
            continue;
        // Elements are numbered from 1; a single field is simply one with count 1.
        for (int e = 1; e <= layout.fields().at(f).count; ++e) {
            QWidget *w = controls.value(layout.controlName(f, e));
            if (!w)
                continue;
            if (auto chk = qobject_cast<QCheckBox *>(w)) {
                if (const auto on = rec.flag(f, e))
                    chk->setChecked(*on);
            } else {
                setControlText(w, rec.text(f, e));
                WindowRules::showFromStart(w); // a long value reads from its beginning
            }
        }
    }
}

void store(QWidget *form, Record &rec)
{
    const auto controls = controlsOf(form);
    const RecordLayout &layout = rec.layout();
    for (int f = 0; f < layout.fieldCount(); ++f) {
        for (int e = 1; e <= layout.fields().at(f).count; ++e) {
            QWidget *w = controls.value(layout.controlName(f, e));
            // Without a control the record's element keeps the value it had.
            if (!w)
                continue;
            if (auto chk = qobject_cast<QCheckBox *>(w))
                rec.setFlag(f, chk->isChecked(), e);
            else
                rec.setText(f, controlText(w), e);
        }
    }
}

} // namespace FormBinder

namespace FormBinder {

QString namedText(QWidget *root, const QString &name)
{
    if (!root)
        return {};
    // findChild looks only at descendants, so the root itself has to be compared first.
    if (root->objectName() == name)
        return controlText(root);
    auto *w = root->findChild<QWidget *>(name);
    return w ? controlText(w) : QString();
}

void setNamedText(QWidget *root, const QString &name, const QString &text)
{
    if (!root)
        return;
    if (auto *w = root->findChild<QWidget *>(name))
        setControlText(w, text);
}

} // namespace FormBinder
