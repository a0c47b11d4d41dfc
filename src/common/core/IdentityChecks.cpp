/*
 * Verifies the check characters of Italian tax codes and VAT numbers, payment cards and IBANs, and
 * words the outcome for a dialog. The functions ending in Verdict take the text as typed, turn
 * away a wrong length or an empty edit first, and then call the check for that kind of number.
 * Those checks rest on constant tables and two remainder routines, Luhn for cards and modulo 97
 * for IBANs, and keep no state between calls. A verdict carries both the message and whether the
 * dialog may close, so its wording and its flags have to be changed together.
 */
#include "common/core/IdentityChecks.h"

#include "common/core/Text.h"

#include <array>

namespace {

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// Control-character weights of the tax code for the codes "0" (48) to "Z" (90); the seven
// codes between "9" and "A" weigh 0.
constexpr int kTableFirst = '0';
constexpr int kTableLast = 'Z';
// Indexed by character code minus kTableFirst, so both tables need one entry for each code from
// '0' to 'Z': 90 - 48 + 1 = 43. The filler zeros keep the letters in place: 'A' is entry 17 and
// weighs 1, the same as '0'.
constexpr std::array<int, 43> kOddWeights = {1, 0,  5,  7,  9,  13, 15, 17, 19, 21, // 0-9
                                             0, 0,  0,  0,  0,  0,  0,              // : to @
                                             1, 0,  5,  7,  9,  13, 15, 17, 19, 21,
                                             2, 4,  18, 20, 11, 3,  6,           // A-Q
                                             8, 12, 14, 16, 10, 22, 25, 24, 23}; // R-Z
// Here a digit weighs its own value and a letter its place in the alphabet, from A = 0 to Z = 25.
constexpr std::array<int, 43> kEvenWeights = {
    0, 1, 2, 3, 4, 5,  6,  7,  8,  9,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3, 4,
    5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// The code is text, not a number, because its leading zeros take part in the comparison made by
// vatOffice.
struct Office {
    const char *code;
    const char16_t *name;
};

// The offices that issue VAT numbers, by the number's digits 8 to 10.
constexpr Office kOffices[] = {{"001", u"Torino"},
                               {"002", u"Vercelli"},
                               {"003", u"Novara"},
                               {"004", u"Cuneo"},
                               {"005", u"Asti"},
                               {"006", u"Alessandria"},
                               {"007", u"Aosta"},
                               {"008", u"Imperia"},
                               {"009", u"Savona"},
                               {"010", u"Genova 1"},
                               {"011", u"La Spezia"},
                               {"012", u"Varese"},
                               {"013", u"Como"},
                               {"014", u"Sondrio"},
                               {"015", u"Milano 1"},
                               {"016", u"Bergamo"},
                               {"017", u"Brescia 1"},
                               {"018", u"Pavia"},
                               {"019", u"Cremona"},
                               {"020", u"Mantova"},
                               {"021", u"Bolzano"},
                               {"022", u"Trento"},
                               {"023", u"Verona"},
                               {"024", u"Vicenza"},
                               {"025", u"Belluno"},
                               {"026", u"Treviso"},
                               {"027", u"Venezia"},
                               {"028", u"Padova"},
                               {"029", u"Rovigo"},
                               {"030", u"Udine"},
                               {"031", u"Gorizia"},
                               {"032", u"Trieste"},
                               {"033", u"Piacenza"},
                               {"034", u"Parma"},
                               {"035", u"Reggio Emilia"},
                               {"036", u"Modena"},
                               {"037", u"Bologna 1"},
                               {"038", u"Ferrara"},
                               {"039", u"Ravenna"},
                               {"040", u"Forlì"},
                               {"041", u"Pesaro"},
                               {"042", u"Ancona"},
                               {"043", u"Macerata"},
                               {"044", u"Ascoli Piceno"},
                               {"045", u"Massa Carrara"},
                               {"046", u"Lucca"},
                               {"047", u"Pistoia"},
                               {"048", u"Firenze 1"},
                               {"049", u"Livorno"},
                               {"050", u"Pisa"},
                               {"051", u"Arezzo"},
                               {"052", u"Siena"},
                               {"053", u"Grosseto"},
                               {"054", u"Perugia"},
                               {"055", u"Terni"},
                               {"056", u"Viterbo"},
                               {"057", u"Rieti"},
                               {"058", u"Roma 1"},
                               {"059", u"Latina"},
                               {"060", u"Frosinone"},
                               {"061", u"Caserta"},
                               {"062", u"Benevento"},
                               {"063", u"Napoli 1"},
                               {"064", u"Avellino"},
                               {"065", u"Salerno"},
                               {"066", u"Aquila"},
                               {"067", u"Teramo"},
                               {"068", u"Pescara"},
                               {"069", u"Chieti"},
                               {"070", u"Campobasso"},
                               {"071", u"Foggia"},
                               {"072", u"Bari"},
                               {"073", u"Taranto"},
                               {"074", u"Brindisi"},
                               {"075", u"Lecce"},
                               {"076", u"Potenza"},
                               {"077", u"Matera"},
                               {"078", u"Cosenza"},
                               {"079", u"Catanzaro"},
                               {"080", u"Reggio Calabria"},
                               {"081", u"Trapani"},
                               {"082", u"Palermo"},
                               {"083", u"Messina"},
                               {"084", u"Agrigento"},
                               {"085", u"Caltanissetta"},
                               {"086", u"Enna"},
                               {"087", u"Catania"},
                               {"088", u"Ragusa"},
                               {"089", u"Siracusa"},
                               {"090", u"Sassari"},
                               {"091", u"Nuoro"},
                               {"092", u"Cagliari"},
                               {"093", u"Pordenone"},
                               {"094", u"Isernia"},
                               {"095", u"Oristano"},
                               {"096", u"Monza (Milano 2)"},
                               {"097", u"Prato (Firenze 2)"},
                               {"098", u"Brescia 2"},
                               {"099", u"Chiavari (Genova 2)"},
                               {"100", u"Roma 2"},
                               {"101", u"Bologna 2"},
                               {"102", u"Napoli 2"},
                               {"120", u"Bologna 2"},
                               {"121", u"Napoli 2"}};

// The three kinds of box: a verdict closes the dialog, a length or empty-input warning keeps
// it open on the edit.
CheckVerdict valid(const QString &text) { return {false, true, text}; }
// The first flag is false for a valid verdict alone; the second is false for stayOn alone, which
// leaves the user in the edit to complete the input.
CheckVerdict wrong(const QString &text) { return {true, true, text}; }
CheckVerdict stayOn(const QString &text) { return {true, false, text}; }

// Accepts ASCII digits alone, where QChar::isDigit would also take those of other scripts. The
// card arithmetic subtracts '0' from each character and relies on this.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits among the first 20 characters, in order; blanks, dashes and the rest are skipped.
QString cardDigits(const QString &text)
{
    QString digits;
    for (QChar c : text.left(20))
        if (isDigit(c))
            digits += c;
    return digits;
}

// Luhn check over a string of ASCII digits whose last one is the check digit. For "59" the 5
// doubles to 10, which counts as 1, so the check digit must be 10 - 1 = 9 and the number passes.
bool luhn(const QString &digits)
{
    // Without this test back() would be called on an empty string when the typed text holds no
    // digit.
    if (digits.isEmpty())
        return false;
    int sum = 0;
    bool twice = true;
    // Walks leftwards from the digit beside the check digit, which is the first to be doubled.
    // Counting from the right keeps the doubling correct for numbers of even and odd length alike.
    for (qsizetype i = digits.size() - 2; i >= 0; --i, twice = !twice) {
        int d = digits.at(i).unicode() - '0';
        if (twice) {
            d *= 2;
            // Taking 9 away equals adding the two digits of the product: 7 doubles to 14, and both
            // 14 - 9 and 1 + 4 give 5.
            if (d >= 10)
                d -= 9;
        }
        sum += d;
    }
    // The outer modulo turns 10 into 0 when the sum is already a multiple of ten.
    const int check = (10 - sum % 10) % 10;
    return digits.back().unicode() - '0' == check;
}

// Remainder modulo 97 of a digit string, taken in pieces of at most nine digits.
int mod97(const QString &digits)
{
    // An IBAN turned into digits is too long for a 64-bit integer, so the remainder of each piece
    // is put in front of the next, as in long division. "1234567890" first gives 123456789 % 97 =
    // 39, then "39" and "0" make 390, which leaves 2. An empty string gives 0.
    int remainder = 0;
    QString carry;
    qsizetype start = 0;
    qsizetype piece = 9;
    while (start < digits.size()) {
        piece = qMin(piece, digits.size());
        carry += digits.mid(start, piece);
        remainder = int(carry.toLongLong() % 97);
        start += piece;
        carry = QString::number(remainder);
        // The remainder has one or two digits, so the next piece takes eight or seven and the
        // joined text stays within nine. At the end of the string mid() returns just what is left.
        piece = 9 - carry.size();
    }
    return remainder;
}

} // namespace

// Compares the sixteenth character with the letter computed from the first fifteen; the layout of
// letters and digits is not examined. Fifteen 'A's weigh 1 in the eight odd positions and 0 in the
// seven even ones, so the sum 8 calls for 'I'.
bool CheckCF(const QString &s)
{
    if (s.size() != 16)
        return false;
    int sum = 0;
    for (int i = 1; i <= 15; ++i) {
        const int code = s.at(i - 1).unicode();
        // Keeps the table index in range. It also rejects lower-case letters, so callers must pass
        // upper-case text.
        if (code < kTableFirst || code > kTableLast)
            return false;
        // Positions count from 1, as in the tax code's rule: the first character, at index 0,
        // takes the odd weights.
        const auto &table = (i % 2 == 1) ? kOddWeights : kEvenWeights;
        sum += table[std::size_t(code - kTableFirst)];
    }
    return s.at(15) == QChar(u'A' + sum % 26);
}

// The doubling starts from the second digit on the left, which is sound because the length is
// fixed at 11. For "12345678903" the odd positions add 25 and the doubled even ones 22; 47 needs 3
// to reach the next ten, and 3 is the last digit.
bool CheckPIVA(const QString &s)
{
    if (s.size() != 11 || !IsStrANumber(s))
        return false;
    int x = 0;
    for (int i = 1; i <= 10; ++i) {
        const int d = s.at(i - 1).unicode() - '0';
        if (i % 2 == 1) {
            x += d;
        } else {
            const int y = 2 * d;
            // Adds the two digits of the doubled value, at most 18, so 16 counts as 7.
            x += y / 10 + y % 10;
        }
    }
    int c = x % 10;
    // A sum that is already a multiple of ten needs the check digit 0, not 10.
    if (c != 0)
        c = 10 - c;
    return s.at(10).unicode() - '0' == c;
}

// Expects exactly three characters, zeros included ("001", not "1"). A code that is not in the
// table gives an empty name, not an error. Two codes may lead to the same office, as 101 and 120
// do.
QString vatOffice(const QString &code)
{
    for (const Office &o : kOffices)
        if (code == QLatin1String(o.code))
            return QString::fromUtf16(o.name);
    return {};
}

// Returns the first digit less 2, so 3 to 6 become 1 to 4, the cases of cardType. A number
// starting with 2 gives 0, the same answer as a failed check, so validity must be asked of
// cardPassesLuhn instead.
int Vc(const QString &text)
{
    const QString digits = cardDigits(text);
    if (!luhn(digits))
        return 0;
    return digits.front().unicode() - '0' - 2;
}

bool cardPassesLuhn(const QString &text) { return luhn(cardDigits(text)); }

QString cardType(const QString &text)
{
    switch (Vc(text)) {
    case 1: {
        // The first digit 3 is shared by several card types, so the second one decides. Trimming
        // first keeps leading blanks out of the two-character prefix.
        const QString p = LeftStr(Text::trim(text), 2);
        if (p == u"30" || p == u"36" || p == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (p == u"34" || p == u"37")
            return QStringLiteral("American Express");
        if (p == u"31" || p == u"33" || p == u"35")
            return QStringLiteral("JCB");
        return {};
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return {};
    }
}

// Writes A as 10 up to Z as 35 and copies other characters unchanged, which lets the caller's
// digit test reject them. Input and output must be different strings, since the output is cleared
// before the input is read.
void ChangeAlpha(const QString &input, QString &output)
{
    output.clear();
    for (QChar c : input) {
        if (c >= u'A' && c <= u'Z')
            output += QString::number(c.unicode() - 'A' + 10);
        else
            output += c;
    }
}

// Returns the modulo 97 remainder of the rearranged IBAN, 0 to 96, rather than any digits. Text
// that does not turn into a plain number gives 0, which CheckIBAN reads as a failure because it
// accepts 1 alone.
int CalculateDigits(const QString &s)
{
    QString text = Text::upperAZ(s);
    const qsizetype word = text.indexOf(QStringLiteral("IBAN"));
    if (word >= 0)
        text.remove(word, 4);
    // The country code and check digits go to the end before the letters are converted: a leading
    // "IT60" ends up as "182960". A typed "IBAN" has to be gone by now, or it would be moved in
    // their place.
    text = text.mid(4) + text.left(4);
    QString digits;
    ChangeAlpha(text, digits);
    if (!IsStrANumber(digits))
        return 0;
    return mod97(digits);
}

bool CheckIBAN(const QString &s)
{
    // Blanks must go before the first four characters are moved, or they would shift that group
    // and fail the digit test. The length is left to ibanVerdict.
    QString compact = s;
    compact.remove(u' ');
    return CalculateDigits(compact) == 1;
}

CheckVerdict taxCodeVerdict(const QString &editText)
{
    // CheckCF refuses lower-case letters, so the conversion comes before it.
    const QString s = Text::upperAZ(editText);
    if (s.size() != 16)
        return stayOn(QStringLiteral(
            "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    return CheckCF(s) ? valid(QStringLiteral("Il codice fiscale digitato è VALIDO."))
                      : wrong(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

CheckVerdict vatNumberVerdict(const QString &editText)
{
    const QString s = Text::upperAZ(editText);
    if (s.size() != 11)
        return stayOn(QStringLiteral(
            "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    // The office is looked up only after the check digit matches, when the text is known to hold
    // eleven digits and characters 8 to 10 can be taken as its code.
    if (CheckPIVA(s))
        return valid(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + kCrLf2 +
                     QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                     vatOffice(MidStr(editText, 8, 3)) + u'.');
    return wrong(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") +
                 kCrLf2 +
                 QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio "
                                "IVA che lo ha rilasciato."));
}

// A number that passes the check digit always gets the valid verdict; the type sentence
// follows only when the type is known.
CheckVerdict cardVerdict(const QString &editText)
{
    const QString trimmed = Text::trim(editText);
    if (trimmed.isEmpty())
        return stayOn(QStringLiteral("Attenzione: immettere il numero di carta di credito prima "
                                     "di premere il pulsante di controllo."));
    // The check runs on the text as typed and skips separators by itself; the trimmed copy serves
    // the empty test and the message. Text without any digit fails here and gets the wrong-number
    // verdict, not the empty-input warning.
    if (!cardPassesLuhn(editText))
        return wrong(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + kCrLf2 +
                     QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo "
                                    "di carta di credito."));
    QString text = QStringLiteral("Il numero di carta di credito ") + trimmed +
                   QStringLiteral(" risulta valido.");
    const QString type = cardType(editText);
    if (!type.isEmpty())
        text += kCrLf2 + QStringLiteral("La carta di credito è del tipo ") + type + u'.';
    return valid(text);
}

CheckVerdict ibanVerdict(const QString &editText)
{
    const QString s = Text::trim(editText);
    // An Italian IBAN has 27 characters, so one of another length is stopped here before its
    // remainder is computed. Blanks inside the text count towards the 27, as trimming removes just
    // the outer ones.
    if (s.size() != 27)
        return stayOn(QStringLiteral(
            "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    return CheckIBAN(s) ? valid(QStringLiteral("L'IBAN digitato è VALIDO."))
                        : wrong(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
