#pragma once
// Settings and password files: INI text kept line by line, so that a rewrite keeps every
// section, key, order and comment it does not touch. Written in Windows-1252, atomically.
#include <QString>
#include <QStringList>

class IniFile
{
public:
    explicit IniFile(QString path);

    // Reads the file; a missing file is an empty one. False when it exists but cannot be read
    // or is not a regular file (a folder, a FIFO, a device).
    bool load();
    // Rewrites the whole file atomically; false when it cannot be written.
    bool save();

    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    // The value is written as one line (oneLine): a line break in it can never add a key.
    void setValue(const QString &section, const QString &key, const QString &value);
    // The text with every line break (CR LF counting as one) and every other control
    // character turned into a blank.
    static QString oneLine(const QString &text);

    const QString &path() const { return m_path; }
    QString errorString() const { return m_error; }
    // The file's text as it would be written.
    QString text() const;

private:
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;
    QString m_path;
    QStringList m_lines;
    QString m_error;
};

// Decodes settings text: UTF-8 when the bytes are valid UTF-8 holding multibyte
// characters, Windows-1252 otherwise.
QString decodeSettingsText(const QByteArray &bytes);
