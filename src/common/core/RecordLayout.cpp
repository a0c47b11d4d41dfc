/*
 * Places each field by adding up the sizes of those before it, then answers offsets and control
 * names from the tables built once in the constructor. Lookups by name go through fieldIndex(), so
 * an unknown name never yields an offset.
 */
#include "common/core/RecordLayout.h"

RecordLayout::RecordLayout(QString archiveName, QVector<FieldDef> fields)
    : m_name(std::move(archiveName)), m_fields(std::move(fields))
{
    int at = 0;
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields.at(i);
        m_offsets.append(at);
        m_index.insert(f.name, i);
        // Each element has its own length byte: capacity 10 and count 30 take 330 bytes.
        at += (f.capacity + 1) * f.count;
        m_strings += f.count;
    }
    m_size = at;
}

int RecordLayout::offset(int field, int element) const
{
    // With capacity 10, element 3 starts 22 bytes after element 1.
    return m_offsets.at(field) + (element - 1) * (m_fields.at(field).capacity + 1);
}

int RecordLayout::offset(const QString &name, int element) const
{
    return offset(fieldIndex(name), element);
}

QString RecordLayout::controlName(int field, int element) const
{
    const FieldDef &f = m_fields.at(field);
    if (f.count == 1)
        return f.control;
    return f.control + QStringLiteral("%1").arg(element, 2, 10, QLatin1Char('0'));
}

int RecordLayout::fieldIndex(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        qFatal("Field \"%s\" is not in the layout of \"%s\"", qPrintable(name), qPrintable(m_name));
    return i;
}
