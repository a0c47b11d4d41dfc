// Save's checks in every document editor, run over the three kinds: customer, number and date
// in this order, each refusal a warning naming the kind's document with the focus on the
// field, the totals recomputed first and nothing written; once all is there the document is.
#include "test_quote_support.h"

namespace {

// One parameter of the suite. `document` carries its Italian preposition because that changes with
// the noun, so the test can set it between "il numero " and the full stop without any grammar of
// its own.
struct SaveKind {
    EditorKind editor;
    QString document; // "della fattura"
};

void PrintTo(const SaveKind &k, std::ostream *os) { *os << k.editor.name; }

class SaveChecks : public EditorTest, public ::testing::WithParamInterface<SaveKind>
{
protected:
    void SetUp() override { open(GetParam().editor); }
};

} // namespace

// The generator makes the editor's name the test suffix, so names must differ between kinds and
// hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Editors, SaveChecks,
                         ::testing::Values(SaveKind{invoiceKind(), QStringLiteral("della fattura")},
                                           SaveKind{quoteKind(), QStringLiteral("del preventivo")},
                                           SaveKind{transportKind(),
                                                    QStringLiteral("del Documento di Trasporto")}),
                         [](const auto &info) { return std::string(info.param.editor.name); });

TEST_P(SaveChecks, CustomerNumberAndDateInOrderNamingTheDocument)
{
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    const QString customer = need + QStringLiteral("il nome o la ragione sociale del cliente.");
    const QString number = need + QStringLiteral("il numero ") + GetParam().document + u'.';
    const QString date = need + QStringLiteral("la data ") + GetParam().document + u'.';
    // Unlike the messages above, this one names no document, so the same text holds for all three
    // kinds.
    const QString invalid =
        QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                       "scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    // Each row also leaves later fields wrong where it can: a blank number with date "x" must
    // report the number, which pins the order. Blanks count as empty. "1/2/2026" is a real day but
    // lacks the two-digit day and month, so it gets the same refusal as 31/02/2026.
    const struct {
        const char *cliente, *numero, *data;
        QString message;
        const char *focus;
    } cases[] = {
        {"", "", "", customer, "txtCliente"},
        {" ", "", "", customer, "txtCliente"},
        {" Rossi ", " ", "x", number, "txtNumFatt"},
        {"Rossi", "  ", "x", number, "txtNumFatt"},
        {"Rossi", "1", "  ", date, "txtData"},
        {"Rossi", "4", " ", date, "txtData"},
        {"Rossi", "1", "31/02/2026", invalid, "txtData"},
        {"Rossi", "4", "30/02/2026", invalid, "txtData"},
        {"Rossi", "1", "1/2/2026", invalid, "txtData"},
    };
    // 4 times 2,5 gives the 10,00 expected as the total in every case.
    fillRow(2, QStringLiteral("4"), QStringLiteral("2,5"));
    for (const auto &c : cases) {
        msgs.clear();
        set(QStringLiteral("txtCliente"), QString::fromUtf8(c.cliente));
        set(QStringLiteral("txtNumFatt"), QString::fromUtf8(c.numero));
        set(QStringLiteral("txtData"), QString::fromUtf8(c.data));
        set(QStringLiteral("txtTotFattura"), QString());
        // The total was emptied just above, so a 10,00 left by the previous case cannot satisfy
        // the check below.
        click(QStringLiteral("cmdSalva"));
        ASSERT_EQ(msgs.count(), 1) << c.message.toStdString();
        EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
        EXPECT_EQ(msgs.lastText(), c.message);
        EXPECT_EQ(QApplication::focusWidget(), ed->control(QString::fromLatin1(c.focus)))
            << c.message.toStdString();
        // The totals were recomputed before the checks.
        EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("10,00"));
        EXPECT_FALSE(QFile::exists(archive()) && records() > 0);
    }
    // Once everything is there the document is written.
    msgs.clear();
    set(QStringLiteral("txtData"), QStringLiteral("28/02/2026"));
    // Customer "Rossi" and number "1" remain from the last case, so the date was the only thing
    // still refused.
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(records(), 1);
}
