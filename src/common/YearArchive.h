#pragma once
// The yearly archive a window works on, handed to the windows it opens (lists, exports) when
// they are made, so that none of them looks for it in its opener's controls.
#include <QString>

struct YearArchive {
    QString path; // the archive file
    QString year; // "2026"
};
