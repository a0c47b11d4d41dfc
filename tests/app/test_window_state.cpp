// What a window needs to know about its work (which archive, which year, which period, who
// opened it) it keeps as its own typed state, handed over when it is made or when the user
// opens a year: no window keeps it in hidden labels another window could write or read.
#include "TestSupport.h"

#include "common/kit/FormBinder.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmDatiTrasporto.h"
#include "documents/editor/TfrmDatiVeicolo.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "schedule/TfrmScadenzario.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The names the older windows gave to the labels that carried their state.
const QStringList kStateLabels{"lblFile",       "lblInizio",   "lblSolare",
                               "lblDataInizio", "lblDataFine", "lblMemory"};

QStringList stateLabels(const QWidget *w, const QStringList &names)
{
    QStringList found;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (names.contains(l->objectName()))
            found << l->objectName();
    return found;
}

// Each window opened on a year's archive works on that archive, and has no label holding it:
// a label written from outside moves nothing.
TEST(WindowState, AYearWindowWorksOnTheArchiveItWasOpenedOnWhateverItsLabelsSay)
{
    TestFolder folder;
    FakeMessages msgs;
    const auto editorArchive = [](QWidget *w) {
        return static_cast<DocumentEditor *>(w)->archivePath();
    };
    const QStringList withYear = kStateLabels + QStringList{"lblAnno"};
    const struct {
        const char *name;
        std::function<QWidget *()> make;
        std::function<QString(QWidget *)> archive;
        QStringList stateLabels; // "lblAnno" too where it is no record field
    } cases[] = {
        {"invoice", [] { return new TfrmFatture; }, editorArchive, withYear},
        {"quote", [] { return new TfrmPreventivi; }, editorArchive, withYear},
        {"ddt", [] { return new TfrmDDT; }, editorArchive, withYear},
        {"work_sheet", [] { return new TfrmLavoro; },
         [](QWidget *w) { return static_cast<TfrmLavoro *>(w)->archivePath(); }, withYear},
        {"income_summary", [] { return new TfrmMenuRiepCosti; },
         [](QWidget *w) { return static_cast<TfrmMenuRiepCosti *>(w)->openArchive().path; },
         kStateLabels},
    };
    for (const auto &c : cases) {
        std::unique_ptr<QWidget> w(c.make());
        ASSERT_TRUE(openYearFile(w.get(), folder.file(QStringLiteral("2031.arc")))) << c.name;
        FormBinder::setNamedText(w.get(), QStringLiteral("lblFile"), folder.file("2020.arc"));
        EXPECT_EQ(c.archive(w.get()), folder.file(QStringLiteral("2031.arc"))) << c.name;
        EXPECT_EQ(stateLabels(w.get(), c.stateLabels), QStringList()) << c.name;
    }

    // The schedule opens its year itself; its year label is a field of its record.
    TfrmScadenzario schedule;
    ASSERT_TRUE(showActive(&schedule));
    auto *year = schedule.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    year->setText(QStringLiteral("2031"));
    schedule.findChild<QAbstractButton *>(QStringLiteral("btnApri"))->click();
    EXPECT_EQ(schedule.archivePath(), folder.file(QStringLiteral("2031.sca")));
    EXPECT_EQ(stateLabels(&schedule, kStateLabels), QStringList());
}

// The transport dialogs get the texts handed over and give them back applied, whoever opened
// them: no word says who that was.
TEST(WindowState, TransportDialogsTakeTheirTextsAndNoCallerWord)
{
    FakeMessages msgs;
    const struct {
        std::function<TransportDataDialog *(const TransportTexts &)> make;
        QString field;
    } cases[] = {
        {[](const TransportTexts &t) { return new TfrmDatiTrasporto(t); }, "Vettore"},
        {[](const TransportTexts &t) { return new TfrmDatiVeicolo(t); }, "Veicolo"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<TransportDataDialog> d(c.make({{c.field, QStringLiteral(" Rossi ")}}));
        const std::string name = d->objectName().toStdString();
        EXPECT_EQ(stateLabels(d.get(), kStateLabels), QStringList()) << name;
        ASSERT_TRUE(showActive(d.get()));
        d->findChild<QAbstractButton *>(QStringLiteral("btnApplica"))->click();
        ASSERT_TRUE(d->applied()) << name;
        EXPECT_EQ(d->applied()->value(c.field), QStringLiteral("Rossi")) << name;
    }
}

} // namespace
