#pragma once
// Find in list: the command behind every list window's Trova button.
#include <QString>
#include <QStringList>

class ListLineView;

namespace ListFind {
// The two hints beside every Trova, and the answer of Trova on an empty list.
extern const QString kHint;
extern const QString kHintAgain;
extern const QString kNothingToFind;

// The key a find text stands for: lower-cased A-Z, not trimmed.
QString key(const QString &findText);
// The line to select for `key`, or -1 when none matches (or the key is empty). A key other
// than `lastKey` scans from line 0; the same key scans from the line after `selected`,
// wrapping to the top, and tests `selected` last. `selected` < 0 counts as line 0.
int next(const QStringList &lines, int selected, const QString &key, const QString &lastKey);
// Trova on a list box: selects the first line when none is, then the next line holding the
// find text; `lastKey` becomes the text's key. A text found nowhere keeps the selection.
void select(ListLineView *list, const QString &findText, QString &lastKey);
} // namespace ListFind
