/*
 * Prepares the filled criteria once as folded bytes, so that selects() can test many records
 * without decoding their text. A record is refused at the first criterion that fails, and a rule
 * with no filled criterion selects every record.
 */
#include "common/core/SearchRule.h"

#include "common/core/Cp1252.h"
#include "common/core/Text.h"

#include <algorithm>
#include <cstring>

SearchRule::SearchRule(const RecordLayout &layout, const QVector<SearchCriterion> &criteria)
{
    for (const SearchCriterion &c : criteria) {
        if (!isFilled(c.text))
            continue;
        const QString key = Text::lowerAZ(c.text);
        Filled f{layout.fieldIndex(c.field), {}, true};
        for (const QChar ch : key) {
            const int b = Cp1252::fromUnicode(ch);
            // The key gets a meaningless byte here, but selects() refuses the record on this flag
            // before it reads the key.
            if (b < 0)
                f.possible = false;
            f.key.append(char(b));
        }
        m_filled.append(f);
    }
}

bool SearchRule::isFilled(const QString &criterion) { return !Text::trim(criterion).isEmpty(); }

bool SearchRule::occurs(const QString &criterion, const QString &fieldText)
{
    if (criterion.isEmpty())
        return false;
    return Text::lowerAZ(fieldText).contains(Text::lowerAZ(criterion));
}

bool SearchRule::selects(const ListRecord &rec) const
{
    // Works on the record's bytes: the field's trimmed text, A to Z folded, without decoding it.
    const RecordLayout &layout = rec.layout();
    for (const Filled &f : m_filled) {
        if (!f.possible)
            return false;
        const char *at = rec.data() + layout.offset(f.field);
        // A length byte above the capacity is cut to it, so the search cannot run into the next
        // field. The length never exceeds 255, which fits folded.
        int len = std::min(int(static_cast<unsigned char>(at[0])), layout.capacity(f.field));
        const unsigned char *b = reinterpret_cast<const unsigned char *>(at + 1);
        const unsigned char *e = b + len;
        // Only the field is trimmed: the key " rossi" is found in "Mario Rossi" but not in
        // "Rossi".
        while (b < e && *b <= 0x20)
            ++b;
        while (e > b && e[-1] <= 0x20)
            --e;
        unsigned char folded[256];
        const int n = int(e - b);
        for (int i = 0; i < n; ++i)
            folded[i] = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        const auto *key = reinterpret_cast<const unsigned char *>(f.key.constData());
        // A filled key is never empty, so an empty field ends here as not found.
        if (std::search(folded, folded + n, key, key + f.key.size()) == folded + n)
            return false;
    }
    return true;
}
