#pragma once
// Shared by the transport-document editor tests: an editor of either kind (invoice or
// transport document) on a temporary program folder, so that the behaviour both kinds share
// can be run as a table over the two, and a transport-document editor fixture.
#include "EditorTestSupport.h"

#include "common/core/Layouts.h"
#include "documents/editor/TfrmDDT.h"

#include <functional>

// One kind of document editor as the tests open it.
struct EditorKind {
    const char *name;
    std::function<DocumentEditor *()> make; // creates the window
    QString extension;
    const RecordLayout *layout;
};

inline EditorKind transportKind()
{
    return {"ddt", [] { return new TfrmDDT; }, QStringLiteral(".ddt"), &Layouts::ddt()};
}

inline EditorKind invoiceKind()
{
    return {"fatture", [] { return new TfrmFatture; }, QStringLiteral(".fat"),
            &Layouts::document()};
}

inline void PrintTo(const EditorKind &k, std::ostream *os) { *os << k.name; }

// An editor opened on "<folder>/2026<extension>", shown and active.
class EditorTest : public ::testing::Test
{
protected:
    void open(const EditorKind &kind)
    {
        m_kind = kind;
        ed = kind.make();
        ed->openYear({archive(), QStringLiteral("2026")});
        ed->setWindowState(Qt::WindowNoState);
        ed->show();
        QApplication::setActiveWindow(ed);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ed));
    }
    void TearDown() override
    {
        if (!ed)
            return;
        ed->hide();
        delete ed;
    }
    QString archive() const { return folder.file(QStringLiteral("2026") + m_kind.extension); }
    const RecordLayout &layout() const { return *m_kind.layout; }
    int records() const { return int(QFileInfo(archive()).size() / layout().size()); }
    QString text(const QString &name) const { return ed->text(name); }
    void set(const QString &name, const QString &t) { ed->setText(name, t); }
    bool checked(const QString &name) const { return ed->check(name)->isChecked(); }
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
    // Every control of the record with its text, check boxes as "Sì"/"No".
    QMap<QString, QString> snapshot() const
    {
        QMap<QString, QString> s;
        for (int f = 0; f < layout().fieldCount(); ++f)
            for (int e = 1; e <= layout().fields().at(f).count; ++e) {
                const QString name = layout().controlName(f, e);
                if (QCheckBox *box = ed->check(name))
                    s.insert(name, box->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No"));
                else
                    s.insert(name, text(name));
            }
        return s;
    }

    TestFolder folder;
    FakeMessages msgs;
    DialogRecorder dialogs;
    DocumentEditor *ed = nullptr;
    EditorKind m_kind{};
};

class DdtEditorTest : public EditorTest
{
protected:
    void SetUp() override { open(transportKind()); }
};
