#pragma once
// Asking the user for a file. Windows go through FileDialogs::openFile; tests install a sink
// that answers instead of a real dialog.
#include <QString>

class QWidget;

class FileDialogSink
{
public:
    virtual ~FileDialogSink() = default;
    // The chosen file's full path, empty when the user cancelled.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
};

namespace FileDialogs {
// An existing file to open. `filter` is in Qt's form, entries separated by ";;"
// ("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"); the pattern "*.*" means every
// file, with or without an extension. Empty when cancelled.
QString openFile(QWidget *parent, const QString &title, const QString &filter);
void setSink(FileDialogSink *sink); // nullptr restores the real dialog
// The filter as Qt's dialog reads it: the pattern "*.*" becomes "*", since Qt would take it
// as "names with a dot".
QString qtFilter(const QString &filter);
} // namespace FileDialogs
