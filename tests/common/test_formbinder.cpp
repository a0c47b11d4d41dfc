/*
 * Copies values between a form's widgets and a Record, using the widget's object name as the link:
 * the three-letter prefix is dropped, so txtCliente serves field Cliente and chkRicontatta serves
 * Ricontatta. FormBinder::store fills the record from the form and FormBinder::load goes the other
 * way, so the first test runs them in that order and blanks the text controls in between. The
 * other tests cover markup shown as literal text, both in a label and in a real modal message box,
 * and the widgets and fields that load has to leave alone.
 */
#include "common/core/Layouts.h"
#include "common/kit/FormBinder.h"
#include "common/seams/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

TEST(FormBinder, StoreAndLoadEveryKindOfControl)
{
    QWidget form;
    auto add = [&](QWidget *w, const char *name) {
        // The stack-allocated form becomes the owner and deletes the controls, so the test never
        // does.
        w->setParent(&form);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto *cliente = static_cast<QLineEdit *>(add(new QLineEdit, "txtCliente"));
    auto *prov = static_cast<QComboBox *>(add(new QComboBox, "txtProvRes"));
    // Without this a combo box with no items could not hold free text such as RM.
    prov->setEditable(true);
    auto *file = static_cast<QLabel *>(add(new QLabel, "lblFile01"));
    auto *chk = static_cast<QCheckBox *>(add(new QCheckBox, "chkRicontatta"));
    cliente->setText(QStringLiteral("  Città Srl "));
    prov->setEditText(QStringLiteral("RM"));
    file->setText(QStringLiteral("/tmp/a b.pdf"));
    chk->setChecked(true);

    Record rec(Layouts::customer());
    FormBinder::store(&form, rec);
    EXPECT_EQ(rec.text(QStringLiteral("Cliente")), QStringLiteral("Città Srl"));
    EXPECT_EQ(rec.text(QStringLiteral("ProvRes")), QStringLiteral("RM"));
    EXPECT_EQ(rec.text(QStringLiteral("File01")), QStringLiteral("/tmp/a b.pdf"));
    EXPECT_EQ(rec.flag(QStringLiteral("Ricontatta")), true);

    // Blanked so that the texts checked below can come from nowhere but the record.
    cliente->clear();
    prov->setEditText(QString());
    file->clear();
    FormBinder::load(rec, &form);
    EXPECT_EQ(cliente->text(), QStringLiteral("Città Srl"));
    EXPECT_EQ(prov->currentText(), QStringLiteral("RM"));
    EXPECT_EQ(file->text(), QStringLiteral("/tmp/a b.pdf"));

    // A flag that is neither "Sì" nor "No" leaves the check box as it was.
    rec.setText(QStringLiteral("Ricontatta"), QString());
    chk->setChecked(true);
    FormBinder::load(rec, &form);
    EXPECT_TRUE(chk->isChecked());
    rec.setFlag(QStringLiteral("Ricontatta"), false);
    FormBinder::load(rec, &form);
    EXPECT_FALSE(chk->isChecked());
}

// Texts from records and from the user are shown as typed, never read as markup: in the
// labels a record fills and in every message box.
TEST(PlainText, LabelsAndMessageBoxesShowMarkupAsTyped)
{
    const QString typed = QStringLiteral("<h1>X</h1> & <b>Rossi</b>");
    QWidget form;
    auto *label = new QLabel(&form);
    label->setObjectName(QStringLiteral("lblPosizione"));
    FormBinder::setControlText(label, typed);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), typed);

    // The production message box, inspected while it runs, then closed.
    Msg::setSink(nullptr);
    // Starts at a value other than PlainText, so the later check cannot pass on the initial value.
    Qt::TextFormat format = Qt::AutoText;
    QString shownText;
    int seen = 0;
    QTimer timer;
    timer.setInterval(10);
    // Msg::warning blocks in the box's own event loop, so the inspection has to run from a timer
    // started before the call.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the box closes, so a further tick cannot raise seen above 1.
        timer.stop();
        ++seen;
        format = box->textFormat();
        shownText = box->text();
        // Ends the modal loop; without it Msg::warning would not return.
        box->done(QMessageBox::Ok);
    });
    timer.start();
    Msg::warning(QStringLiteral("La data ") + typed + QStringLiteral(" non è valida."));
    ASSERT_EQ(seen, 1);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(shownText.contains(typed));
}

TEST(FormBinder, LoadSkipsNamedFieldsAndTheControlsOfDialogsTheFormOpened)
{
    QWidget form;
    // A dialog opened by the form (its child) with an edit of the same name, made first.
    auto *dialog = new QDialog(&form);
    auto *theirs = new QLineEdit(dialog);
    theirs->setObjectName(QStringLiteral("txtCliente"));
    auto *mine = new QLineEdit(&form);
    mine->setObjectName(QStringLiteral("txtCliente"));
    auto *city = new QLineEdit(&form);
    city->setObjectName(QStringLiteral("txtComuneRes"));
    city->setText(QStringLiteral("resta"));

    Record rec(Layouts::customer());
    rec.setText(QStringLiteral("Cliente"), QStringLiteral("Rossi"));
    rec.setText(QStringLiteral("ComuneRes"), QStringLiteral("Roma"));
    // The list names fields to skip: the record holds Roma, yet the city edit keeps resta.
    FormBinder::load(rec, &form, {QStringLiteral("ComuneRes")});
    EXPECT_EQ(mine->text(), QStringLiteral("Rossi"));
    EXPECT_EQ(theirs->text(), QString());
    EXPECT_EQ(city->text(), QStringLiteral("resta"));
}
