// The identity checks as functions of the typed text, with the verdict each dialog shows. The
// valid numbers were computed with the published algorithms for invented data.
#include "common/core/IdentityChecks.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Stands between the two sentences of a verdict as an empty line. Texts are compared whole, so a
// bare newline in its place would make a case fail.
const QString CRLF2 = QStringLiteral("\r\n\r\n");

// One row of a verdict table. The two flags are independent: a correct number closes without a
// warning, a wrong one closes with a warning, and a wrong length or an empty card number warns and
// does not close.
struct Expected {
    // Points at a UTF-16 literal, so accented input such as È arrives unchanged; the struct does
    // not own it, and the literal must end in a null for the conversion in expectVerdicts.
    const char16_t *input;
    bool warning;
    bool closes;
    QString text;
};

// Runs one verdict function over a whole table. The checks are the non-fatal kind, so a failing
// row does not hide the rows after it, and the trace adds the input to each failure message.
void expectVerdicts(CheckVerdict (*verdict)(const QString &), const QList<Expected> &cases)
{
    for (const Expected &c : cases) {
        const QString input = QString::fromUtf16(c.input);
        SCOPED_TRACE(input.toStdString());
        const CheckVerdict v = verdict(input);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.warning, c.warning);
        EXPECT_EQ(v.closes, c.closes);
    }
}

} // namespace

// --- Tax code ---------------------------------------------------------------------------

TEST(TaxCode, ControlLetterOverEveryCharacterOnOddAndEvenPositions)
{
    // The first ten codes are runs of fifteen consecutive symbols from the cycle 0-9, A-Z, plus
    // the control letter. The second five repeat the first five shifted by one symbol, which moves
    // symbols between odd and even positions: B is twelfth in the first code and eleventh in the
    // sixth. Together they put all 36 symbols on both kinds of position. A new code must keep its
    // control letter at index 15, where the loop below looks for it.
    const char *valid[] = {"0123456789ABCDEP", "FGHIJKLMNOPQRSTC", "UVWXYZ012345678O",
                           "9ABCDEFGHIJKLMNP", "OPQRSTUVWXYZ012K", "123456789ABCDEFA",
                           "GHIJKLMNOPQRSTUI", "VWXYZ0123456789A", "ABCDEFGHIJKLMNOZ",
                           "PQRSTUVWXYZ0123K", "BNCLRA85M41F205C", "VRDGPP70A01L219K",
                           "MRTNNA99T71Z404U", "RSSMRA80A01H50XT",
                           // The seven codes between "9" and "A" weigh nothing on either position.
                           "BNCLRA85:41F205K", "BNCLRA85M:1F205Y", "BNCLRA85M41F20@P"};
    for (const char *code : valid) {
        const QString s = QLatin1String(code);
        EXPECT_TRUE(CheckCF(s)) << code;
        // Every other control letter is wrong.
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            if (c != s.at(15))
                EXPECT_FALSE(CheckCF(s.left(15) + QChar(c))) << code << char(c);
    }
}

TEST(TaxCode, WrongLengthAndCharactersOutsideTheTablesAreWrong)
{
    // One character short, one too many, and none at all: CheckCF itself refuses any length but 16
    // here, so a caller need not measure first.
    EXPECT_FALSE(CheckCF(QStringLiteral("BNCLRA85M41F205")));
    EXPECT_FALSE(CheckCF(QStringLiteral("BNCLRA85M41F205CC")));
    EXPECT_FALSE(CheckCF(QString()));
    EXPECT_FALSE(CheckCF(QStringLiteral("bnclra85m41f205c"))); // the dialog upper-cases first
    // A blank, a sign, an accented letter or a lower-case letter among the first 15 is never
    // looked up: no control letter makes the code valid.
    for (const QString &odd : {QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("È"),
                               QStringLiteral("m"), QStringLiteral("[")}) {
        // 8 + 1 + 6 characters make 15, and the loop adds the sixteenth. The length is therefore
        // right, and the rejection has to come from the odd character in ninth place. Trying all
        // 26 letters rules out a code that fails merely because its control letter does not match.
        const QString body = QStringLiteral("BNCLRA85") + odd + QStringLiteral("41F205");
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            EXPECT_FALSE(CheckCF(body + QChar(c))) << odd.toStdString() << char(c);
    }
}

TEST(TaxCode, Verdicts)
{
    const QString length = QStringLiteral(
        "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
    const QString ok = QStringLiteral("Il codice fiscale digitato è VALIDO.");
    const QString bad = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
    // The lower-case row passes although CheckCF refuses lower case, so taxCodeVerdict has to
    // upper-case before it calls the check. A blank in the middle still counts as a character:
    // that row is 16 long and gets the wrong-code text, not the length text. Only the length rows
    // leave the dialog open.
    expectVerdicts(taxCodeVerdict, {
                                       {u"BNCLRA85M41F205C", false, true, ok},
                                       {u"bnclra85m41f205c", false, true, ok},
                                       {u"BNCLRA85M41F205D", true, true, bad},
                                       {u"BNCLRA85 41F205C", true, true, bad},
                                       {u"BNCLRA85M41F205", true, false, length},
                                       {u"BNCLRA85M41F205CX", true, false, length},
                                       {u"", true, false, length},
                                   });
}

// --- VAT number -------------------------------------------------------------------------

TEST(VatNumber, CheckDigit)
{
    // The eleventh digit is the check digit. For each number the loop tries the other nine digits
    // after the same first ten, so a check that accepted a second digit would be caught.
    for (const char *v : {"12345671205", "12345671031", "76543210017", "00000000406", "11111110968",
                          "22222221214", "31415921027"}) {
        const QString s = QLatin1String(v);
        EXPECT_TRUE(CheckPIVA(s)) << v;
        for (char16_t d = u'0'; d <= u'9'; ++d)
            if (d != s.at(10))
                EXPECT_FALSE(CheckPIVA(s.left(10) + QChar(d))) << v << char(d);
    }
    // A letter is refused both in the check-digit place and among the digits before it. The next
    // two inputs are 10 and 12 digits long, and the last has the right length of 11 but holds a
    // blank.
    EXPECT_FALSE(CheckPIVA(QStringLiteral("1234567120A")));
    EXPECT_FALSE(CheckPIVA(QStringLiteral("A2345671205")));
    EXPECT_FALSE(CheckPIVA(QStringLiteral("1234567120")));
    EXPECT_FALSE(CheckPIVA(QStringLiteral("123456712050")));
    EXPECT_FALSE(CheckPIVA(QStringLiteral("12345 71205")));
}

TEST(VatNumber, OfficeListHas104CodesAndSkips103To119)
{
    int known = 0;
    // Goes through all three-digit codes, padding with zeros so that 1 is asked for as 001. Codes
    // are counted, not names: Napoli 2 appears under both 102 and 121 and counts twice.
    for (int code = 0; code <= 999; ++code) {
        const QString office = vatOffice(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')));
        if (!office.isEmpty())
            ++known;
        if (code >= 103 && code <= 119)
            EXPECT_TRUE(office.isEmpty()) << code;
    }
    // 001 to 102 are 102 codes, and 120 and 121 bring the total to 104. Adding or dropping an
    // office means changing this number too.
    EXPECT_EQ(known, 104);
    EXPECT_EQ(vatOffice(QStringLiteral("001")), QStringLiteral("Torino"));
    EXPECT_EQ(vatOffice(QStringLiteral("040")), QStringLiteral("Forlì"));
    EXPECT_EQ(vatOffice(QStringLiteral("096")), QStringLiteral("Monza (Milano 2)"));
    EXPECT_EQ(vatOffice(QStringLiteral("099")), QStringLiteral("Chiavari (Genova 2)"));
    EXPECT_EQ(vatOffice(QStringLiteral("102")), QStringLiteral("Napoli 2"));
    EXPECT_EQ(vatOffice(QStringLiteral("120")), QStringLiteral("Bologna 2"));
    EXPECT_EQ(vatOffice(QStringLiteral("121")), QStringLiteral("Napoli 2"));
    EXPECT_EQ(vatOffice(QStringLiteral("000")), QString());
    // The code must arrive with its leading zeros: 001 is Torino, while a bare 1 finds nothing and
    // gives an empty text.
    EXPECT_EQ(vatOffice(QStringLiteral("1")), QString());
}

TEST(VatNumber, VerdictsNameTheOffice)
{
    // Ends right before the office name, so each row below adds the name and the full stop.
    const QString ok = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + CRLF2 +
                       QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ");
    const QString bad =
        QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + CRLF2 +
        QStringLiteral(
            "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
            "rilasciato.");
    const QString length =
        QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
    // Digits eight to ten of the number pick the office: 12345671205 has 120, which is Bologna 2,
    // and 76543210017 has 001, which is Torino. An unlisted office such as 103 does not make the
    // number wrong, since the verdict depends on the check digit and the lookup only fills in the
    // text. Length is judged before content, so 1234567120A, with 11 characters, is reported as
    // wrong and closes, while ten digits keep the dialog open.
    expectVerdicts(vatNumberVerdict,
                   {
                       {u"12345671205", false, true, ok + QStringLiteral("Bologna 2.")},
                       {u"12345671031", false, true, ok + u'.'}, // office not in the list
                       {u"76543210017", false, true, ok + QStringLiteral("Torino.")},
                       {u"00000000406", false, true, ok + QStringLiteral("Forlì.")},
                       {u"11111110968", false, true, ok + QStringLiteral("Monza (Milano 2).")},
                       {u"22222221214", false, true, ok + QStringLiteral("Napoli 2.")},
                       {u"31415921027", false, true, ok + QStringLiteral("Napoli 2.")},
                       {u"12345671206", true, true, bad},
                       {u"1234567120A", true, true, bad}, // a caller may pass a letter
                       {u"1234567120", true, false, length},
                       {u"123456712050", true, false, length},
                       {u"", true, false, length},
                   });
}

// --- Credit card ------------------------------------------------------------------------

TEST(Card, ClassOfTheFirstDigit)
{
    // For a number that passes the check digit the result is the first digit minus 2: 3 gives 1, 9
    // gives 7, and 0 gives -2.
    EXPECT_EQ(Vc(QStringLiteral("30123456789019")), 1);
    EXPECT_EQ(Vc(QStringLiteral("4000123456789017")), 2);
    EXPECT_EQ(Vc(QStringLiteral("5123456789012346")), 3);
    EXPECT_EQ(Vc(QStringLiteral("6012345678901234")), 4);
    // A correct number starting with 2 gives 0, the same result as a failed check or a text
    // without digits. A caller therefore cannot take 0 alone to mean that the number is wrong.
    EXPECT_EQ(Vc(QStringLiteral("2212345678901231")), 0);
    EXPECT_EQ(Vc(QStringLiteral("0123456789012347")), -2);
    EXPECT_EQ(Vc(QStringLiteral("112345678901236")), -1);
    EXPECT_EQ(Vc(QStringLiteral("7912345678901233")), 5);
    EXPECT_EQ(Vc(QStringLiteral("812345678901239")), 6);
    EXPECT_EQ(Vc(QStringLiteral("912345678901238")), 7);
    EXPECT_EQ(Vc(QStringLiteral("4000123456789018")), 0);
    EXPECT_EQ(Vc(QStringLiteral("abc")), 0);
    EXPECT_EQ(Vc(QString()), 0);
    // Only the digits among the first 20 characters count.
    EXPECT_EQ(Vc(QStringLiteral("4000 1234-5678/9017")), 2);
    // Separators use up places too: the fourth dash is character 20, so the final 3 is character
    // 21 and is ignored.
    EXPECT_EQ(Vc(QStringLiteral("4000-1234-5678-9017-3")), 2);
    // All 20 characters count here. The first sixteen digits give a check sum of 60, a multiple of
    // 10; the added 0001 makes it 61 and the number fails. In the next line the final 1 is
    // character 21, so just four zeros are added and the sum stays at 60.
    EXPECT_EQ(Vc(QStringLiteral("40001234567890170001")), 0);
    EXPECT_EQ(Vc(QStringLiteral("400012345678901700001")), 2);
}

TEST(Card, VerdictForEveryType)
{
    auto ok = [](const char *shown, const char *type) {
        QString t = QStringLiteral("Il numero di carta di credito ") + QLatin1String(shown) +
                    QStringLiteral(" risulta valido.");
        // An empty type means a correct number of no known brand, whose verdict is the first
        // sentence alone.
        if (*type)
            t += CRLF2 + QStringLiteral("La carta di credito è del tipo ") + QLatin1String(type) +
                 u'.';
        return t;
    };
    const QString bad = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + CRLF2 +
                        QStringLiteral("Non è quindi possibile fornire informazioni relative al "
                                       "tipo di carta di credito.");
    const QString empty = QStringLiteral("Attenzione: immettere il numero di carta di credito "
                                         "prima di premere il pulsante di controllo.");
    const char *diners = "Diner's Club / Carte Blanche";
    // Among the numbers starting with 3 the second digit separates the brands: 4 and 7 are
    // American Express, 0, 6 and 8 Diner's Club, 1, 3 and 5 JCB, while 2 and 9 have no type.
    // Length does not decide it, as JCB appears with both 14 and 16 digits. Text without digits,
    // such as abc, counts as a wrong number and closes, but blanks alone are trimmed to nothing
    // and get the warning for an empty edit, which keeps the dialog open.
    expectVerdicts(
        cardVerdict,
        {
            {u"4000123456789017", false, true, ok("4000123456789017", "Visa")},
            {u"5123456789012346", false, true, ok("5123456789012346", "MasterCard")},
            {u"6012345678901234", false, true, ok("6012345678901234", "Discover")},
            {u"341234567890127", false, true, ok("341234567890127", "American Express")},
            {u"370000111122224", false, true, ok("370000111122224", "American Express")},
            {u"30123456789019", false, true, ok("30123456789019", diners)},
            {u"36123456789013", false, true, ok("36123456789013", diners)},
            {u"38123456789011", false, true, ok("38123456789011", diners)},
            {u"31000000000003", false, true, ok("31000000000003", "JCB")},
            {u"3312345678901238", false, true, ok("3312345678901238", "JCB")},
            {u"3530123456789018", false, true, ok("3530123456789018", "JCB")},
            // Numbers that pass the check digit with no known type still get their verdict.
            {u"3212345678901239", false, true, ok("3212345678901239", "")},
            {u"3912345678901232", false, true, ok("3912345678901232", "")},
            {u"2212345678901231", false, true, ok("2212345678901231", "")},
            {u"7912345678901233", false, true, ok("7912345678901233", "")},
            {u"0123456789012347", false, true, ok("0123456789012347", "")},
            // Blanks and dashes are skipped but shown as typed; the text is trimmed.
            {u" 4000 1234-5678 9017 ", false, true, ok("4000 1234-5678 9017", "Visa")},
            {u"4000123456789018", true, true, bad},
            {u"3212345678901230", true, true, bad},
            {u"abc", true, true, bad},
            {u"", true, false, empty},
            {u"   ", true, false, empty},
        });
}

// --- IBAN -------------------------------------------------------------------------------

TEST(Iban, Remainder)
{
    // A remainder of 1 after division by 97 marks a correct IBAN. Lower case gives the same
    // result, and a leading IBAN is left out of the calculation.
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT12X0123401234000000123456")), 1);
    EXPECT_EQ(CalculateDigits(QStringLiteral("it12x0123401234000000123456")), 1);
    EXPECT_EQ(CalculateDigits(QStringLiteral("IBANGB41ABCD01234567891234")), 1);
    // The check digits are moved to the end of the number before dividing, so raising 12 to 13
    // adds exactly one: 1 becomes 2.
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT13X0123401234000000123456")), 2);
    // A character that is neither letter nor digit gives 0, as does an empty text. Since 1 is the
    // passing value, 0 can serve as the failure result without being mistaken for a correct IBAN.
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT12X01234012340000001234È6")), 0);
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT12X012340123400000012345-")), 0);
    EXPECT_EQ(CalculateDigits(QString()), 0);
    QString out;
    // A becomes 10 and Z becomes 35, while digits, signs and lower-case letters are copied as they
    // are. Upper-casing therefore has to happen before this step.
    ChangeAlpha(QStringLiteral("A9Z-b"), out);
    EXPECT_EQ(out, QStringLiteral("10935-b"));
    // CheckIBAN skips blanks between groups and sets no length of 27: the British number has 22
    // characters.
    EXPECT_TRUE(CheckIBAN(QStringLiteral("IT12 X012 3401 2340 0000 0123 456")));
    EXPECT_TRUE(CheckIBAN(QStringLiteral("GB41ABCD01234567891234")));
}

TEST(Iban, Verdicts)
{
    const QString ok = QStringLiteral("L'IBAN digitato è VALIDO.");
    const QString bad = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");
    const QString length =
        QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
    // The 27 characters are counted after trimming the ends but before inner blanks or the prefix
    // are dropped. So the Italian number written in groups has 33 characters and is refused for
    // its length, though CheckIBAN accepts it. The British number is too short at 22, yet passes
    // once IBAN and a blank in front bring it to exactly 27.
    expectVerdicts(ibanVerdict, {
                                    {u"IT12X0123401234000000123456", false, true, ok},
                                    {u"it12x0123401234000000123456", false, true, ok},
                                    {u"  IT34A1234512345ABC123456789 ", false, true, ok},
                                    {u"IBAN GB41ABCD01234567891234", false, true, ok},
                                    {u"IT13X0123401234000000123456", true, true, bad},
                                    {u"IT12X01234012340000001234È6", true, true, bad},
                                    {u"IT12X012340123400000012345", true, false, length},
                                    {u"GB41ABCD01234567891234", true, false, length},
                                    {u"IT12 X012 3401 2340 0000 0123 456", true, false, length},
                                    {u"", true, false, length},
                                });
}
