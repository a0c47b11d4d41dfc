#pragma once
// How the 174 edits of a document editor react while the user works in them: the yellow
// focus frame, Return along the field chain, the key filters of the numeric fields, blanking
// of stale amounts, upper-casing of codes and provinces and the normal forms on leaving.
#include <QHash>
#include <QObject>
#include <QString>

class DocumentEditor;
class QFrame;
class QWidget;

class DocumentFieldInput : public QObject {
    Q_OBJECT
public:
    enum class Group {
        Plain,       // no filter
        ProvDitta,   // upper-cased at key release
        ProvCliente, // upper-cased at key release and on leaving
        Upper,       // tax codes and IBAN: upper-cased at key release
        VatNumber,   // digits only
        Quantity,    // digits and comma; blanks the row; number form on leaving
        Price,       // digits and comma; blanks the row; price form on leaving
        Discount,    // as Quantity
        Rate,        // digits and comma; blanks the totals; number form on leaving
    };

    explicit DocumentFieldInput(DocumentEditor *editor);

    // The next field of the Return chain, empty for none.
    static QString nextField(const QString &name);
    static Group groupOf(const QString &name);
    // Every handled edit's name (174).
    static QStringList fieldNames();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Field {
        QString name;
        Group group;
        int row = 0; // 1..30 for row fields
        QFrame *frame = nullptr;
    };
    void attach(const QString &name);
    void enter(Field &f);
    void leave(Field &f);
    // True when the key is discarded.
    bool keyPress(Field &f, int key, const QString &text);
    void keyRelease(Field &f);
    void blank(const Field &f);
    QString fieldText(const Field &f) const;
    void setFieldText(const Field &f, const QString &text);

    DocumentEditor *m_editor;
    QHash<QObject *, Field> m_fields;
};
