#pragma once
// Shared by the document editor tests: an invoice editor on a temporary program folder, the
// dialogs its commands open recorded instead of shown, and small helpers to drive controls.
#include "TestSupport.h"

#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "common/kit/FormBinder.h"
#include "common/seams/DialogRunner.h"
#include "documents/editor/TfrmFatture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// What a command handed to the window it opened, read just before the window would show.
struct OpenedDialog {
    QString className;
    QString caption;
    QHash<QString, QString> texts; // every named control's text
};

class DialogRecorder
{
public:
    DialogRecorder()
    {
        DialogRunner::setRunner([this](QDialog *d) {
            OpenedDialog o{QString::fromLatin1(d->metaObject()->className()), d->windowTitle(), {}};
            for (QWidget *w : d->findChildren<QWidget *>())
                if (!w->objectName().isEmpty())
                    o.texts.insert(w->objectName(), FormBinder::controlText(w));
            opened.append(o);
            return int(QDialog::Rejected);
        });
    }
    ~DialogRecorder() { DialogRunner::setRunner(nullptr); }
    QList<OpenedDialog> opened;
};

inline QString nn(int n) { return QString::asprintf("%02d", n); }

// The names of a panel's named children, in their order.
inline QStringList namedChildren(QWidget *window, const char *panel)
{
    QStringList names;
    if (auto *p = window->findChild<QWidget *>(QString::fromLatin1(panel)))
        for (QObject *o : p->children())
            if (!o->objectName().isEmpty())
                names << o->objectName();
    return names;
}

// Quotes and transport documents have the same commands, in the order every card and editor
// shares; the browse arrows sit at the bottom right.
inline void expectQuoteAndDdtCommands(QWidget *ed)
{
    EXPECT_EQ(
        namedChildren(ed, "panComandi"),
        (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdNumerazione",
                     "cmdEsporta", "cmdAnteprima", "cmdStampa", "cmdPDF", "cmdGuida", "cmdEsci"}));
    EXPECT_EQ(namedChildren(ed, "panBrowse"),
              (QStringList{"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"}));
}

// An invoice editor opened on "<folder>/2026.fat", shown and active.
class InvoiceEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ed = new TfrmFatture;
        ed->openYear({folder.file(QStringLiteral("2026.fat")), QStringLiteral("2026")});
        ed->setWindowState(Qt::WindowNoState);
        // The mouse rests away from the window, whose commands start at its top left corner.
        QCursor::setPos(QPoint(790, 590));
        ed->move(0, 0);
        ed->show();
        QApplication::setActiveWindow(ed);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ed));
    }
    void TearDown() override
    {
        ed->hide();
        delete ed;
    }
    QLineEdit *edit(const QString &name) const { return ed->edit(name); }
    QString text(const QString &name) const { return ed->text(name); }
    void set(const QString &name, const QString &t) { ed->setText(name, t); }
    void click(const QString &name)
    {
        auto *b = qobject_cast<QAbstractButton *>(ed->control(name));
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
    }
    void fillRow(int r, const QString &q, const QString &p, const QString &d = {},
                 bool exempt = false)
    {
        set(QStringLiteral("txtQuant") + nn(r), q);
        set(QStringLiteral("txtPrezzo") + nn(r), p);
        set(QStringLiteral("txtPercSconto") + nn(r), d);
        ed->check(QStringLiteral("chkEs") + nn(r))->setChecked(exempt);
    }
    QStringList totals() const
    {
        QStringList t;
        for (const char *n :
             {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            t << text(QString::fromLatin1(n));
        return t;
    }
    TestFolder folder;
    FakeMessages msgs;
    DialogRecorder dialogs;
    TfrmFatture *ed = nullptr;
};

// The invoice editor's tests of its archive: invoices written straight into it, and counted.
class InvoiceArchiveFixture : public InvoiceEditorTest
{
protected:
    QString archive() const { return folder.file(QStringLiteral("2026.fat")); }
    // Invoices written straight into the archive, each with its customer and, lower-cased, its
    // number.
    void addRecords(const QStringList &customers)
    {
        RecordFile file(archive(), Layouts::document());
        ASSERT_TRUE(file.open());
        for (const QString &c : customers) {
            Record r(Layouts::document());
            r.setText(QStringLiteral("Cliente"), c);
            r.setText(QStringLiteral("NumFatt"), c.toLower());
            ASSERT_GT(file.append(r), 0);
        }
    }
    int records() const { return int(QFileInfo(archive()).size() / Layouts::document().size()); }
};
