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
    return Numbers::money(general ? *general : value, 2);
}

QString stockValue(QString &cost, QString &stock)
{
    if (Text::trim(cost).isEmpty())
        cost = QStringLiteral("0,00");
    if (Text::trim(stock).isEmpty())
        stock = QStringLiteral("0");
    const auto c = Numbers::fromText(Text::trim(cost));
    const auto s = Numbers::fromText(Text::trim(stock));
    if (!c || !s) {
        cost = QStringLiteral("0,00");
        stock = QStringLiteral("0");
        return QStringLiteral("0,00");
    }
    return money2(*c * *s);
}

QString quantityText(const QString &text)
{
    if (text.isEmpty())
        return text;
    const auto value = Numbers::fromText(Text::trim(text));
    return value ? Numbers::toText(Rounder(*value, 4)) : QStringLiteral("0");
}

void normaliseOnLeave(QLineEdit *edit, std::function<QString(const QString &)> normalise)
{
    edit->installEventFilter(new LeaveFilter(edit, std::move(normalise)));
}

} // namespace WarehouseInput
