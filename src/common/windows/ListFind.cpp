/*
 * Finds the next list line containing a text and selects it. select() derives the key, lets next()
 * choose the line, and stores the key in the caller's `lastKey`, which is how the following call
 * knows whether to go on from the selection or start again.
 */
#include "common/windows/ListFind.h"

#include "common/core/Text.h"

#include "common/kit/ListLineView.h"

namespace ListFind {

const QString kHint = QStringLiteral("Immettere una o più parole consecutive presenti nella scheda "
                                     "in elenco da cercare e premere il pulsante Trova.");
const QString kHintAgain =
    QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                   "fare di nuovo clic su Trova.");
const QString kNothingToFind =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

QString key(const QString &findText) { return Text::lowerAZ(findText); }

int next(const QStringList &lines, int selected, const QString &key, const QString &lastKey)
{
    const int n = int(lines.size());
    if (n == 0 || key.isEmpty())
        return -1;
    if (selected < 0 || selected >= n)
        selected = 0;
    const bool again = key == lastKey;
    const int start = again ? selected : 0;
    // A new key tests the start line first; the same key tests it last.
    for (int step = again ? 1 : 0; step <= n - (again ? 0 : 1); ++step) {
        const int i = (start + step) % n;
        if (Text::lowerAZ(lines.at(i)).contains(key))
            return i;
    }
    return -1;
}

void select(ListLineView *list, const QString &findText, QString &lastKey)
{
    if (list->currentRow() < 0)
        list->setCurrentRow(0);
    const QStringList lines = list->lines();
    const QString k = key(findText);
    const int found = next(lines, list->currentRow(), k, lastKey);
    if (found >= 0)
        list->setCurrentRow(found);
    // Stored even when nothing matched, so a repeated click counts as the same key.
    lastKey = k;
}

} // namespace ListFind
