/*
 * Sets up the schedule's list windows, which differ only in their texts and in what they look for.
 * Three of them compare one flag field of each card with a fixed value; the search instead hands
 * over criteria and no flag. All go through ScheduleList, which keeps the flag, the value and the
 * year file's path for the base window to ask for through its virtual methods.
 */
#include "schedule/ScheduleLists.h"

#include "common/core/Layouts.h"
#include "common/core/Text.h"
#include "common/windows/ListTarget.h"
#include "schedule/ScheduleRules.h"

namespace {

// The part common to the flag lists and the search: same record layout, same line format, own
// caption and report title.
ListSpec stateList(const char *caption, const char *reportTitle)
{
    ListSpec s;
    s.layout = &Layouts::schedule();
    s.line = Schedule::listLine();
    s.caption = QString::fromUtf8(caption);
    s.reportTitle = QString::fromUtf8(reportTitle);
    return s;
}

ListSpec search()
{
    ListSpec s =
        stateList(" Trova scadenze pagamenti in archivio", "Riepilogo scadenze e appuntamenti");
    s.counterPrefix = QStringLiteral("Il presente elenco contiene ");
    // The last entry of each row is a field name and must keep the layout's spelling, which can
    // differ from the label: "Causale scadenza" is stored in Dettagli.
    const char *const criteria[][3] = {
        {"txtData", "Data scadenza (gg/mm/aaaa):", "Data"},
        {"txtOra", "Ora appuntamento (HH:MM):", "Ora"},
        {"txtPagatore", "Pagatore:", "Pagatore"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtCodice", "Codice articolo:", "Codice"},
        {"txtMarca", "Marca e modello:", "Marca"},
        {"txtFornitore", "Fornitore:", "Fornitore"},
        {"txtBeneficiario", "Beneficiario:", "Beneficiario"},
        {"txtDettagli", "Causale scadenza:", "Dettagli"},
        {"txtNote", "Note:", "Note"},
    };
    for (const auto &c : criteria)
        s.criteria.append(
            {QString::fromLatin1(c[0]), QString::fromUtf8(c[1]), QString::fromLatin1(c[2])});
    return s;
}

} // namespace

// The base window is built before the flag, value and path are set, so its constructor cannot make
// use of them.
ScheduleList::ScheduleList(ListSpec spec, QString flag, QString value, QWidget *parent,
                           ChosenRecordTarget *card, QString archivePath)
    : CardListWindow(std::move(spec), card, parent), m_flag(std::move(flag)),
      m_value(std::move(value)), m_archivePath(std::move(archivePath))
{
}

QString ScheduleList::archivePath() const { return Text::trim(m_archivePath); }

// The match is exact, so a card whose flag holds neither of two listed values appears in neither
// list.
bool ScheduleList::selects(const ListRecord &rec) const { return rec.text(m_flag) == m_value; }

TfrmDaConfermare::TfrmDaConfermare(QWidget *parent, ChosenRecordTarget *card,
                                   const QString &archivePath)
    : ScheduleList(stateList(" Riepilogo appuntamenti da confermare",
                             "Riepilogo appuntamenti da confermare"),
                   QStringLiteral("DaConfermare"), kFlagYes, parent, card, archivePath)
{
}

// Despite the class name, this tests Effettuata and not DaConfermare: it lists the payments still
// to make, and TfrmNonConfermati lists those made.
TfrmConfermati::TfrmConfermati(QWidget *parent, ChosenRecordTarget *card,
                               const QString &archivePath)
    : ScheduleList(
          stateList(" Riepilogo pagamenti da effettuare", "Riepilogo pagamenti da effettuare"),
          QStringLiteral("Effettuata"), kFlagNo, parent, card, archivePath)
{
}

TfrmNonConfermati::TfrmNonConfermati(QWidget *parent, ChosenRecordTarget *card,
                                     const QString &archivePath)
    : ScheduleList(stateList(" Riepilogo pagamenti effettuati", "Riepilogo pagamenti effettuati"),
                   QStringLiteral("Effettuata"), kFlagYes, parent, card, archivePath)
{
}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *parent, ChosenRecordTarget *card,
                                           const QString &archivePath)
    : ScheduleList(search(), {}, {}, parent, card, archivePath)
{
}
