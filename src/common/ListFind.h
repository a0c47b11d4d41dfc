#pragma once
// Find in list: the command behind every list window's Trova button.
#include <QString>
#include <QStringList>

namespace ListFind {
// The key a find text stands for: lower-cased A-Z, not trimmed.
QString key(const QString &findText);
// The line to select for `key`, or -1 when none matches (or the key is empty). A key other
// than `lastKey` scans from line 0; the same key scans from the line after `selected`,
// wrapping to the top, and tests `selected` last. `selected` < 0 counts as line 0.
int next(const QStringList &lines, int selected, const QString &key, const QString &lastKey);
} // namespace ListFind
