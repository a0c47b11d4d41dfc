#pragma once
// Helpers of the schedule tests: the schedule window opened on a year, cards written straight
// into a year file, and choosing the date and time from the combos as the user does.
#include "../common/test_list_support.h"
#include "../contacts/test_cards_support.h"
#include "common/core/Layouts.h"
#include "schedule/TfrmScadenzario.h"

#include <QComboBox>

namespace sched {

using namespace cards;

// A card of the year file: date, time, notice, payer, payee, reason and any further fields.
struct Card {
    QString data; // dd/mm/yyyy
    QString ora;  // hh:nn
    QString avviso = QStringLiteral("0");
    QString dettagli = QStringLiteral("Causale");
    Fields more = {};
};

inline Record record(const Card &c)
{
    static const QStringList months{"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                    "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                    "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    Fields f{{"Giorno", c.data.left(2)},
             {"Mese", months.value(c.data.mid(3, 2).toInt() - 1, c.data.mid(3, 2))},
             {"Anno", c.data.mid(6)},
             {"Data", c.data},
             {"OreApp", c.ora.left(2)},
             {"MinutiApp", c.ora.mid(3, 2)},
             {"Ora", c.ora},
             {"Avviso", c.avviso},
             {"Pagatore", QStringLiteral("Rossi Mario")},
             {"Beneficiario", QStringLiteral("Enel Energia")},
             {"Dettagli", c.dettagli},
             {"Costo", QStringLiteral("0,00")},
             {"DaConfermare", QStringLiteral("No")},
             {"Effettuata", QStringLiteral("No")}};
    Record rec = makeRecord(Layouts::schedule(), f);
    for (const auto &m : c.more)
        rec.setText(m.first, m.second);
    return rec;
}

inline void writeYear(const TestFolder &folder, const QString &year, const QList<Card> &cards)
{
    QByteArray bytes;
    for (const Card &c : cards)
        bytes += record(c).bytes();
    folder.write(year + QStringLiteral(".sca"), bytes);
}

// Picks an item of a list-only combo as the user does with the mouse; an empty text unpicks.
inline void choose(QWidget *root, const char *combo, const QString &item)
{
    auto *c = find<QComboBox>(root, QString::fromLatin1(combo));
    if (item.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    const int i = c->findText(item);
    ASSERT_GE(i, 0) << combo << " " << qPrintable(item);
    c->setCurrentIndex(i);
}

// Chooses day, month, hour and minutes ("05 Marzo 09:30").
inline void chooseWhen(QWidget *root, const QString &day, const QString &month, const QString &hour,
                       const QString &minutes)
{
    choose(root, "txtGiorno", day);
    choose(root, "txtMese", month);
    choose(root, "txtOreApp", hour);
    choose(root, "txtMinutiApp", minutes);
}

// The schedule window shown as the start screen shows it, and opened on a year.
class Window
{
public:
    Window() { showActive(&w); }
    void open(const QString &year)
    {
        auto *anno = find<QLineEdit>(&w, QStringLiteral("txtAnno"));
        anno->clear();
        QTest::keyClicks(anno, year);
        click(&w, QStringLiteral("btnApri"));
    }
    TfrmScadenzario w;
};

} // namespace sched
