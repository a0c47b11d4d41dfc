/*
 * Turns the filled-in search criteria into lower-cased keys with their field indexes, then selects
 * a record when each key occurs in its field. With no criterion filled in, every record is
 * selected.
 */
#include "common/SearchRule.h"

#include "common/Text.h"

SearchRule::SearchRule(const RecordLayout &layout, const QVector<SearchCriterion> &criteria)
{
    for (const SearchCriterion &c : criteria) {
        if (!isFilled(c.text))
            continue;
        m_filled.append({layout.fieldIndex(c.field), Text::lowerAZ(c.text)});
    }
}

bool SearchRule::isFilled(const QString &criterion) { return !Text::trim(criterion).isEmpty(); }

bool SearchRule::occurs(const QString &criterion, const QString &fieldText)
{
    // contains() finds an empty string in any text, so an empty criterion is refused first.
    if (criterion.isEmpty())
        return false;
    return Text::lowerAZ(fieldText).contains(Text::lowerAZ(criterion));
}

bool SearchRule::selects(const ListRecord &rec) const
{
    for (const Filled &f : m_filled)
        if (!Text::lowerAZ(rec.text(f.field)).contains(f.key))
            return false;
    return true;
}
