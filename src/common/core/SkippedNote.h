#pragma once
// The line a summary shows beside its counter when it left records out because their date or
// amount does not convert: how many, of what, and why. Nothing when none were left out, so the
// window's own texts stay as they are.
#include <QString>

namespace SkippedNote {

// What was left out, in the singular and the plural, and the gender of its past participle.
struct Noun {
    const char *one;
    const char *many;
    bool feminine;
};
inline constexpr Noun kInvoices{"fattura", "fatture", true};
inline constexpr Noun kSheets{"scheda", "schede", true};
inline constexpr Noun kItems{"articolo", "articoli", false};

// "2 schede non conteggiate: data o importo non validi."; empty for a count of 0.
QString text(int count, const Noun &noun, const QString &reason);

// The reason of the summaries that read a date and amounts, and of the inventory.
extern const QString kDateOrAmount; // "data o importo non validi"
extern const QString kValue;        // "valore non valido"

} // namespace SkippedNote
