#pragma once
// A record layout as data: its fields in file order with their capacities, and the control
// each field is copied from and to. Offsets follow from the order; no padding.
#include <QHash>
#include <QString>
#include <QVector>

struct FieldDef {
    QString name;    // field name, as the archive names it
    int capacity;    // characters after the length byte
    int count = 1;   // 1 for a single field, 30 for a row array
    QString control; // objectName of the control; arrays append the two-digit row number
};

class RecordLayout
{
public:
    RecordLayout(QString archiveName, QVector<FieldDef> fields);

    const QString &archiveName() const { return m_name; }
    int size() const { return m_size; }
    // Number of fields, an array counting as one.
    int fieldCount() const { return int(m_fields.size()); }
    // Number of short strings, every array element counted.
    int stringCount() const { return m_strings; }
    const QVector<FieldDef> &fields() const { return m_fields; }

    // Index of a field by name, -1 when unknown.
    int indexOf(const QString &name) const { return m_index.value(name, -1); }
    // Index of a field the code names. A name the layout lacks is a fault of the program: it
    // stops the program with the name and the layout, in every build.
    int fieldIndex(const QString &name) const;
    // Byte offset of a field's length byte; element counts from 1.
    int offset(int field, int element = 1) const;
    int offset(const QString &name, int element = 1) const;
    int capacity(int field) const { return m_fields.at(field).capacity; }
    // The control name of a field's element ("txtQuant07").
    QString controlName(int field, int element = 1) const;

private:
    QString m_name;
    QVector<FieldDef> m_fields;
    QVector<int> m_offsets;
    QHash<QString, int> m_index;
    int m_size = 0;
    int m_strings = 0;
};
