#include "schedule/ScheduleReport.h"

#include "common/FormBinder.h"
#include "common/Record.h"
#include "common/ReportOutput.h"
#include "common/Services.h"
#include "common/Text.h"

#include <QCheckBox>
#include <QWidget>

namespace ScheduleReport {

CardContent content(QWidget *card)
{
    auto text = [card](const char *name) {
        return Text::trim(FormBinder::namedText(card, QString::fromLatin1(name)));
    };
    auto flag = [card](const char *name) {
        const auto *box = card->findChild<QCheckBox *>(QString::fromLatin1(name));
        return box && box->isChecked() ? kFlagYes : kFlagNo;
    };
    const char *const single[][2] = {
        {"Giorni preavviso:", "txtAvviso"},
        {"Pagatore:", "txtPagatore"},
        {"Codice fiscale:", "txtCodFisc"},
        {"Recapito preferenziale:", "txtRecapito"},
        {"Codice articolo:", "txtCodice"},
        {"Tipologia:", "txtTipologia"},
        {"Marca e modello:", "txtMarca"},
        {"Descrizione:", "txtDescrizione"},
        {"Accessori:", "txtAccessori"},
        {"Fornitore:", "txtFornitore"},
        {"Beneficiario:", "txtBeneficiario"},
        {"Causale scadenza:", "txtDettagli"},
        {"Modalità di pagamento:", "txtOfficina"},
        {"Importo in euro:", "txtCosto"},
        {"Estremi ricevuta:", "txtContatto"},
        {"Note:", "txtNote"},
    };
    CardContent c{QStringLiteral("SCHEDA SCADENZA / APPUNTAMENTO"), {}, CardReport::footer()};
    c.rows.append({QStringLiteral("Data scadenza:"),
                   text("txtGiorno") + u' ' + text("txtMese") + u' ' + text("lblAnno")});
    c.rows.append(
        {QStringLiteral("Ora appuntamento:"), text("txtOreApp") + u':' + text("txtMinutiApp")});
    for (const auto &row : single)
        c.rows.append({QString::fromUtf8(row[0]), text(row[1])});
    c.rows.append({QStringLiteral("Appuntamento da confermare:"), flag("chkDaConfermare")});
    c.rows.append({QStringLiteral("Pagamento effettuato:"), flag("chkEffettuata")});
    while (c.rows.size() < 24)
        c.rows.append({QStringLiteral(" "), QStringLiteral(" ")});
    return c;
}

void output(QWidget *card, Output where)
{
    try {
        const PreparedReport report =
            ReportPreparer::prepare(CardReport::definition(content(card)));
        if (where == Print)
            ReportOutput::printReport(report, card);
        else
            ReportOutput::previewReport(report, card);
    } catch (...) {
        Msg::warning(ReportMessages::kPrintFailed);
    }
}

} // namespace ScheduleReport
