#pragma once
// Helpers of the call-back and deadline list tests: the real customer and supplier cards as
// the global windows the lists load into, a user's double-click on a line, and the lines the
// printed list holds.
#include "../common/test_list_support.h"
#include "../common/test_report_tools.h"
#include "common/kit/ListLineView.h"
#include "test_cards_support.h"

#include "common/windows/ListWindow.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"

#include <QPushButton>

// A real card, shown, that opens the lists under test and receives the chosen record.
template <class Card> class CallerCard
{
public:
    CallerCard() { card.show(); }
    Card card;
};

inline ListLineView *recordList(QWidget *w)
{
    return w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
}

inline void doubleClickRow(QWidget *w, int row)
{
    ListLineView *list = recordList(w);
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    list->setCurrentRow(row);
    const QPoint at = list->rowRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Presses Stampa and answers the title and the lines of the one printed report.
inline std::pair<QString, QStringList> printList(QWidget *w)
{
    RecordingOutput output;
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    if (output.printed.size() != 1) {
        ADD_FAILURE() << "printed " << output.printed.size() << " reports";
        return {};
    }
    QStringList lines;
    const PreparedReport &report = output.printed.first();
    for (const PreparedPage &page : report.pages)
        lines << page.find(QStringLiteral("txtRiepilogo"))->text().split(u'\n');
    return {report.pages.first().find(QStringLiteral("txtTitolo"))->text(), lines};
}

// The blank-padded column of a list line.
inline QString col(const QString &text, int width) { return text.leftJustified(width, u' ', true); }

// What a card's command showed: the class of the list it opened and the lines it listed.
struct OpenedList {
    QString className;
    QStringList lines;
};

// Clicks the card's command; the list it opens is shown, its line `row` double-clicked (the
// list must then be closed) and its class and lines answered.
inline OpenedList openFromCard(QWidget *card, const QString &command, int row)
{
    OpenedList opened;
    CardDialogs::setRunner([&opened, row](QDialog &d, const CardDialogs::Texts &) {
        opened.className = QString::fromLatin1(d.metaObject()->className());
        d.show();
        auto *list = qobject_cast<ListWindow *>(&d);
        ASSERT_NE(list, nullptr);
        opened.lines = list->lines();
        doubleClickRow(&d, row);
        EXPECT_FALSE(d.isVisible());
    });
    cards::click(card, command);
    CardDialogs::setRunner({});
    return opened;
}
