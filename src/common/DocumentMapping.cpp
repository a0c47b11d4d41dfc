/*
 * Carries a document's record between the archive and the controls of an editor, leaving the
 * field-by-field copying to FormBinder. loadFromArchive() reads through an ArchiveCursor and then
 * uses load() like any other caller.
 */
#include "common/DocumentMapping.h"

#include "common/ArchiveCursor.h"
#include "common/FormBinder.h"
#include "common/RecordFile.h"

namespace DocumentMapping {

void load(const Record &rec, QWidget *editor) { FormBinder::load(rec, editor); }

void loadContent(const Record &rec, QWidget *editor)
{
    FormBinder::load(
        rec, editor,
        {QStringLiteral("NumFatt"), QStringLiteral("Data"), QStringLiteral("Saldata")});
}

Record store(QWidget *editor, const RecordLayout &layout)
{
    Record rec(layout);
    FormBinder::store(editor, rec);
    return rec;
}

bool loadFromArchive(const QString &path, const RecordLayout &layout, int number, QWidget *editor)
{
    ArchiveCursor cursor(path, layout);
    // Any other outcome returns before the editor is touched, so its fields and its number stay as
    // they were.
    if (cursor.read(number) != ArchiveCursor::Outcome::Loaded)
        return false;
    load(cursor.record(), editor);
    FormBinder::setNamedText(editor, QStringLiteral("lblPosizione"), QString::number(number));
    return true;
}

} // namespace DocumentMapping
