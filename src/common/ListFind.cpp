#include "common/ListFind.h"

#include "common/Text.h"

namespace ListFind {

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

} // namespace ListFind
