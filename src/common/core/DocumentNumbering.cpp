/*
 * Builds a document number from the configured start and a count, or returns nothing for an
 * unusable start, for which startNotANumber supplies the warning.
 */
#include "common/core/DocumentNumbering.h"

#include "common/core/Text.h"

namespace DocumentNumbering {

std::optional<QString> newNumber(const QString &start, const QString &solarYear, int count,
                                 const QDate &today)
{
    QString s = Text::trim(start);
    if (s.isEmpty())
        s = QStringLiteral("1");
    const QString digits = (s.startsWith(u'+') || s.startsWith(u'-')) ? s.mid(1) : s;
    // The sign is set aside before the digit test, and the nine-digit limit keeps the sum far
    // inside qint64. Start "5" with count 3 gives "8", or "8/2025" with "Sì" and a day in 2025.
    if (digits.isEmpty() || !IsStrANumber(digits) || digits.size() > 9)
        return std::nullopt;
    const qint64 n = s.toLongLong() + count;
    QString number = QString::number(n);
    if (Text::trim(solarYear) == QStringLiteral("Sì"))
        number += u'/' + today.toString(QStringLiteral("yyyy"));
    return number;
}

QString startNotANumber(const QString &section)
{
    return QStringLiteral(
               "Attenzione: l'inizio della numerazione indicato nelle impostazioni non è "
               "un numero intero.\n\r\n\rCorreggere il valore \"Inizio\" della sezione "
               "\"%1\" del file Quorvana.ini.")
        .arg(section);
}

} // namespace DocumentNumbering
