#include "common/kit/FieldWidth.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace FieldWidth {

namespace {

struct Sample {
    const char *key; // part of the control's name
    const char *value;
    bool grows = false; // a least width only: the value can be longer
};

// First match wins: "Prezzo_con_Iva" is an amount before "Iva" is a VAT number.
const QList<Sample> &samples()
{
    static const QList<Sample> list{
        {"CodFisc", "RSSMRA80A01H501U"},
        {"Iban", "IT60X0542811101000000123456"},
        {"ScadeCarta", "00/0000"},        // month and year of a card
        {"Carta", "0000000000000000000"}, // up to 19 digits (ISO/IEC 7812)
        {"Data", "00/00/0000"},
        {"Ora", "00:00"},
        {"Cap", "00000"},
        {"Sesso", "MM"},
        {"Preavviso", "0000"},
        {"AnnoCostruz", "00000"},
        // a customer's telephone may hold a landline and a mobile number
        {"TelCli", "0543 712345 / 347 9876543", true},
        {"Tel", "0000 00000000"},
        {"Fax", "0000 00000000"},
        {"Quant", "999999"},
        {"PercSconto", "100,00"},
        {"PercIva", "000"},
        {"Prezzo", "9999999,99"},
        {"Costo", "9999999,99"},
        {"Valore", "9999999,99"},
        {"Giacenza", "9999999"},
        {"Sottoscorta", "9999999"},
        {"NumFatt", "99999/2031"},
        {"PartitaIva", "01234567890"},
        {"Iva", "01234567890"},
        {"Comune", "Castelnuovo di Garfagnana", true},
        {"Citta", "Castelnuovo di Garfagnana", true},
        {"Matricola", "SN-0000-0000000-AB00", true},
        {"Codice", "CALD-COND-24KW-00", true},
    };
    return list;
}

const Sample *sampleOf(const QString &control)
{
    for (const Sample &s : samples())
        if (control.contains(QLatin1String(s.key)))
            return &s;
    return nullptr;
}

} // namespace

QString widestValue(const QString &control)
{
    const Sample *s = sampleOf(control);
    return s ? QString::fromLatin1(s->value) : QString();
}

int valueWidth(const QWidget *w, const QString &sample)
{
    // the frame, the edit's own margins (2 px a side), the caret and a pixel either side of it
    return w->fontMetrics().horizontalAdvance(sample) +
           2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
}

bool fit(QWidget *w, const QString &control, int freeChars)
{
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // As wide as its longest item; free text with suggestions (a place, a state of the work)
        // grows with the window like an edit.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int items = combo->sizeHint().width();
        combo->setMinimumContentsLength(3);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        const int least = std::max(items, combo->sizeHint().width());
        if (combo->isEditable() && combo->lineEdit()->maxLength() > 3) {
            combo->setMinimumWidth(least);
            return true;
        }
        combo->setFixedWidth(least);
        return false;
    }
    const Sample *s = sampleOf(control);
    if (s && !s->grows) {
        w->setFixedWidth(valueWidth(w, QString::fromLatin1(s->value)));
        return false;
    }
    const int least =
        s ? valueWidth(w, QString::fromLatin1(s->value))
          : valueWidth(w, QString()) + w->fontMetrics().averageCharWidth() * freeChars;
    w->setMinimumWidth(least);
    return true;
}

} // namespace FieldWidth
