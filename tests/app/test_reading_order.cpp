// Tab goes through the windows in reading order: a card's check button right after its edit,
// the contract's two operation lists one after the other, the search windows' Cerca right
// after the last criterion, and the stock dialog opening in the quantity. F4 finds the "..."
// of a card's field.
#include "TestSupport.h"

#include "common/kit/KeyNavigation.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contracts/TfrmContratto.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void PrintTo(const QStringList &names, std::ostream *os) { *os << names.join(u' ').toStdString(); }

// The controls Tab visits from `first`, `count` of them.
QStringList tabs(QWidget *first, int count)
{
    QStringList names;
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < count; ++i) {
        QWidget *w = QApplication::focusWidget();
        names << (w ? w->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return names;
}

} // namespace

class ReadingOrder : public ::testing::Test
{
protected:
    TestFolder dir;
    FakeMessages msgs;
};

TEST_F(ReadingOrder, ACardsCheckButtonsFollowTheirEdits)
{
    TfrmClienti card;
    ASSERT_TRUE(showActive(&card));
    EXPECT_EQ(
        tabs(card.control(QStringLiteral("txtEmail")), 11),
        (QStringList{"txtEmail", "btnEmail", "txtCodFisc", "btnCodFisc", "txtCarta", "btnCarta",
                     "txtScadeCarta", "txtPartitaIva", "btnPartitaIva", "txtIban", "btnIban"}));
}

TEST_F(ReadingOrder, TheContractsOperationListsOneAfterTheOther)
{
    TfrmContratto card;
    ASSERT_TRUE(showActive(&card));
    EXPECT_EQ(tabs(card.control(QStringLiteral("txtPagamento")), 10),
              (QStringList{"txtPagamento", "txtOpInc01", "txtOpInc02", "txtOpInc03", "txtOpInc04",
                           "txtOpEsc01", "txtOpEsc02", "txtOpEsc03", "txtOpEsc04", "txtDitta"}));
    EXPECT_EQ(tabs(card.control(QStringLiteral("txtData")), 3),
              (QStringList{"txtData", "btnData", "txtLuogo"}));
}

TEST_F(ReadingOrder, SearchGoesFromTheLastCriterionToCercaBeforeChiudi)
{
    TfrmTrovaClienti find;
    ASSERT_TRUE(showActive(&find));
    EXPECT_EQ(tabs(find.findChild<QWidget *>(QStringLiteral("txtNote")), 3),
              (QStringList{"txtNote", "btnCerca", "btnAnnulla"}));
}

TEST_F(ReadingOrder, TheStockDialogOpensInTheQuantity)
{
    TfrmGiacenza stock;
    ASSERT_TRUE(showActive(&stock));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtAggiunta");
    EXPECT_EQ(tabs(stock.findChild<QWidget *>(QStringLiteral("txtAggiunta")), 2),
              (QStringList{"txtAggiunta", "btnTotale"}));
}

TEST_F(ReadingOrder, F4FindsTheSupplierPickerOfTheItemCard)
{
    TfrmMagazzino card;
    ASSERT_TRUE(showActive(&card));
    QAbstractButton *picker = KeyNavigation::pickerOf(card.control(QStringLiteral("txtFornitore")));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->objectName(), "impFornitore");
    EXPECT_EQ(KeyNavigation::pickerOf(card.control(QStringLiteral("txtCodice"))), nullptr);
}
