#pragma once
// The identity checks behind the four check dialogs: Italian tax code, Italian VAT number with
// the tax office that issued it, credit-card number with its type, and IBAN. Pure functions of
// the typed text, together with the verdict texts the dialogs show.
#include <QString>

// Tax code: 16 characters whose last one is the control letter of the first 15. A character
// outside "0".."Z" in the first 15 makes the code wrong; another length is wrong too.
bool CheckCF(const QString &s);

// VAT number: exactly 11 digits whose last one is the check digit of the first 10.
bool CheckPIVA(const QString &s);

// The office that issued a VAT number, from its three office digits (characters 8 to 10);
// empty for a code the list lacks.
QString vatOffice(const QString &code);

// Card class of the first 20 characters' digits: 0 when the Luhn check fails (or no digit),
// otherwise the first digit minus 2 (3 -> 1, 4 -> 2 Visa, 5 -> 3 MasterCard, 6 -> 4 Discover).
int Vc(const QString &text);
// True when the digits among the first 20 characters pass the Luhn check.
bool cardPassesLuhn(const QString &text);
// The card type of a Luhn-valid number, from its class and the first two characters of the
// trimmed text; empty when the type is unknown.
QString cardType(const QString &text);

// Letters A to Z replaced by 10 to 35, everything else kept.
void ChangeAlpha(const QString &input, QString &output);
// The ISO 7064 mod 97 remainder of an IBAN (the word "IBAN" dropped, the first four characters
// moved to the end); 0 when a character other than digits and A to Z is left.
int CalculateDigits(const QString &s);
// Blanks removed, valid when the remainder is 1.
bool CheckIBAN(const QString &s);

// The messages of the four dialogs: `warning` tells the box's kind, `closes` whether the dialog
// closes after it (a verdict) or stays open on its edit (a length or empty-input warning).
struct CheckVerdict {
    bool warning = false;
    bool closes = true;
    QString text;
};

// Each takes the edit's text as it stands.
CheckVerdict taxCodeVerdict(const QString &editText);
CheckVerdict vatNumberVerdict(const QString &editText);
CheckVerdict cardVerdict(const QString &editText);
CheckVerdict ibanVerdict(const QString &editText);
