/*
 * Passes the work to FormBinder: loadContent differs from load only in the field names it skips,
 * and store fills a fresh record built on the layout.
 */
#include "common/kit/DocumentMapping.h"

#include "common/kit/FormBinder.h"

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

} // namespace DocumentMapping
