#pragma once
// Helpers of the card tests: typing into controls as a user would, clicking, archives of
// ready records, and a recorder of the dialogs and links a card opens.
#include "TestSupport.h"

#include "common/core/RecordFile.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/FormBinder.h"
#include "common/seams/DesktopOpener.h"
#include "common/windows/CardWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace cards {

template <class W = QWidget> W *find(QWidget *root, const QString &name)
{
    auto *w = root->findChild<W *>(name);
    EXPECT_NE(w, nullptr) << qPrintable(name);
    return w;
}

// Keys as the user types them; characters outside ASCII go as text events.
inline void type(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(w, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Keys typed after the text already in the edit, as a user who moves to its end first (a loaded
// value shows from its first character, with the cursor there).
inline void append(QWidget *w, const QString &text)
{
    QTest::keyClick(w, Qt::Key_End);
    type(w, text);
}

inline void clearAndType(QWidget *root, const QString &name, const QString &text)
{
    QWidget *w = find(root, name);
    FormBinder::setControlText(w, QString());
    type(w, text);
}

inline void click(QWidget *root, const QString &name)
{
    auto *b = find<QAbstractButton>(root, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

inline QString text(QWidget *root, const QString &name)
{
    return FormBinder::controlText(find(root, name));
}

inline QString position(QWidget *root) { return text(root, QStringLiteral("lblPosizione")); }

// Writes an archive of records whose first field is "<prefix> <n>" for n = 1..count.
inline void writeArchive(const TestFolder &folder, const RecordLayout &layout, int count,
                         const QString &prefix)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        Record rec(layout);
        rec.setText(0, prefix + u' ' + QString::number(n));
        rec.setText(QStringLiteral("Questioni"), QStringLiteral("questione %1").arg(n));
        rec.setFlag(QStringLiteral("Ricontatta"), n % 2 == 1);
        bytes += rec.bytes();
    }
    folder.write(layout.archiveName(), bytes);
}

// The field's bytes at its offset: the length byte and the used characters.
inline QByteArray fieldBytes(const QByteArray &file, const RecordLayout &layout, int record,
                             const QString &field)
{
    const int at = (record - 1) * layout.size() + layout.offset(field);
    const int len = static_cast<unsigned char>(file.at(at));
    return file.mid(at, len + 1);
}

inline QByteArray shortString(const QString &text)
{
    const QByteArray b = cp(text);
    return char(b.size()) + b;
}

// A field as the user types it, and where and how the archive keeps it.
struct TypedField {
    const char *control;
    int offset; // of the field's length byte in the record
    QString typed;
    QString stored;
};

inline void typeAll(QWidget *card, const QList<TypedField> &fields)
{
    for (const TypedField &t : fields) {
        find(card, t.control)->setFocus();
        clearAndType(card, t.control, t.typed);
    }
}

inline void expectStored(const QByteArray &record, const QList<TypedField> &fields)
{
    for (const TypedField &t : fields)
        EXPECT_EQ(record.mid(t.offset, t.stored.size() + 1), shortString(t.stored)) << t.control;
}

inline void expectShown(QWidget *card, const QList<TypedField> &fields)
{
    for (const TypedField &t : fields)
        EXPECT_EQ(text(card, t.control), t.stored) << t.control;
}

struct OpenedDialog {
    QString className;
    CardDialogs::Texts texts; // handed over
    QStringList received;     // what the dialog's controls of those names then held
    QString value(const QString &name) const
    {
        for (const auto &[k, v] : texts)
            if (k == name)
                return v;
        return QStringLiteral("<none>");
    }
};

// Records the dialogs a card runs and the URLs it hands to the desktop.
class Recorder : public DesktopSink
{
public:
    Recorder()
    {
        CardDialogs::setRunner([this](QDialog &d, const CardDialogs::Texts &texts) {
            QStringList received;
            for (const auto &[name, text] : texts)
                received << FormBinder::namedText(&d, name);
            dialogs.append({QString::fromLatin1(d.metaObject()->className()), texts, received});
        });
        DesktopOpener::setDesktopSink(this);
    }
    ~Recorder() override
    {
        CardDialogs::setRunner({});
        DesktopOpener::setDesktopSink(nullptr);
    }
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return true;
    }
    QList<OpenedDialog> dialogs;
    QList<QUrl> urls;
};

inline QString focusName()
{
    QWidget *f = QApplication::focusWidget();
    while (f && f->objectName().isEmpty())
        f = f->parentWidget();
    // An editable combo box hands the focus to its line edit.
    if (f && qobject_cast<QComboBox *>(f->parentWidget()))
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

} // namespace cards
