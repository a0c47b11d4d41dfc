#include "warehouse/WarehouseInput.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <QEvent>
#include <QLineEdit>

namespace WarehouseInput {

namespace {

class LeaveFilter : public QObject
{
public:
    LeaveFilter(QLineEdit *edit, std::function<QString(const QString &)> normalise)
        : QObject(edit), m_edit(edit), m_normalise(std::move(normalise))
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_edit->setText(m_normalise(m_edit->text()));
        return false;
    }

private:
    QLineEdit *m_edit;
    std::function<QString(const QString &)> m_normalise;
};

} // namespace

QString amountText(const QString &text)
{
    const QString t = Text::trim(text);
    if (t.isEmpty())
        return QStringLiteral("0,00");
    // A number too large to keep stays as typed, so that Save refuses it with its warning.
    if (Numbers::tooLarge(t))
        return text;
    const auto value = Numbers::fromText(t);
    if (!value)
        return QStringLiteral("0,00");
    return MoneyText(Numbers::toText(Rounder(*value, 4)));
}

QString wholeText(const QString &text)
{
    const QString t = Text::trim(text);
    if (t.isEmpty())
        return QStringLiteral("0");
    if (Numbers::tooLarge(t))
        return text;
    const auto value = Numbers::fromText(t);
    if (!value)
        return QStringLiteral("0");
    const QString out = Numbers::toText(Rounder(*value, 0));
    if (out == QLatin1String(",") || out.startsWith(u',') || out.endsWith(u','))
        return QStringLiteral("0");
    return out;
}

QString money2(double value)
{
    const auto general = Numbers::fromText(Numbers::toText(value));
    if (!general)
        return QString();
    return Numbers::money(*general, 2);
}

void normaliseOnLeave(QLineEdit *edit, std::function<QString(const QString &)> normalise)
{
    edit->installEventFilter(new LeaveFilter(edit, std::move(normalise)));
}

} // namespace WarehouseInput
