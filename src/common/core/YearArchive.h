#pragma once
// The yearly archive a window works on, handed to the windows it opens (lists, exports) when
// they are made, so that none of them looks for it in its opener's controls.
#include <QString>

struct YearArchive {
    QString path; // the archive file
    QString year; // "2026"
};

// A window a year chooser opens on one year's archive: it takes the archive into its own
// controls before it shows.
class YearArchiveWindow
{
public:
    virtual ~YearArchiveWindow() = default;
    virtual void openYear(const YearArchive &archive) = 0;
};
