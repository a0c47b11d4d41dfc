#include "contacts/TfrmTrovaClienti.h"

#include "common/Layouts.h"

namespace {

ListSpec customerSearch()
{
    ListSpec s;
    s.layout = &Layouts::customer();
    s.line = TfrmTrovaClienti::lineLayout();
    s.caption = QStringLiteral(" Trova Clienti in archivio");
    s.reportTitle = QStringLiteral("Riepilogo Clienti e impianti");
    s.counterPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.criteria = {
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:"),
         QStringLiteral("Cliente")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza:"),
         QStringLiteral("ComuneRes")},
        {QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"),
         QStringLiteral("PartitaIva")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"),
         QStringLiteral("CodFisc")},
        {QStringLiteral("txtTipoImpianto"), QStringLiteral("Tipo impianto:"),
         QStringLiteral("TipoImpianto")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello:"), QStringLiteral("Marca")},
        {QStringLiteral("txtMatricola"), QStringLiteral("Matricola n."),
         QStringLiteral("Matricola")},
        {QStringLiteral("txtUbicazione"), QStringLiteral("Ubicazione:"),
         QStringLiteral("Ubicazione")},
        {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"),
         QStringLiteral("Questioni")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    return s;
}

FieldCopy to(const char *control, const char *field)
{
    return {QString::fromLatin1(control), {QString::fromLatin1(field)}};
}

// The seven customer controls of the three document editors.
QVector<FieldCopy> documentCustomer()
{
    return {to("txtCliente", "Cliente"),       to("txtViaCliente", "IndirizzoRes"),
            to("txtCapCliente", "CapRes"),     to("txtCittaCliente", "ComuneRes"),
            to("txtProvCliente", "ProvRes"),   to("txtIvaCliente", "PartitaIva"),
            to("txtCodFiscCliente", "CodFisc")};
}

QVector<FieldCopy> contractCustomer()
{
    return {to("txtCliente", "Cliente"),
            to("txtComuneCli", "ComuneRes"),
            to("txtProvCli", "ProvRes"),
            to("txtCapCli", "CapRes"),
            to("txtPartitaIvaCli", "PartitaIva"),
            to("txtCodFiscCli", "CodFisc"),
            to("txtViaCli", "IndirizzoRes"),
            to("txtTelCli", "Recapito"),
            to("txtPagamento", "Estremi"),
            to("txtTipoImpianto", "TipoImpianto"),
            to("txtMarca", "Marca"),
            to("txtAnnoCostruz", "AnnoCostruz"),
            to("txtMatricola", "Matricola"),
            to("txtAlimentazione", "Alimentazione"),
            to("txtUbicazione", "Ubicazione"),
            to("txtCaratteristiche", "Caratteristiche")};
}

QVector<FieldCopy> workSheetCustomer()
{
    return {to("txtCliente", "Cliente"),
            {QStringLiteral("txtIndirizzoCli"),
             {QStringLiteral("IndirizzoRes"), QStringLiteral("ComuneRes")}},
            to("txtTelCli", "Recapito"),
            to("txtCodFiscCli", "CodFisc"),
            to("txtPagamento", "Estremi"),
            to("txtTipoImpianto", "TipoImpianto"),
            to("txtMarca", "Marca"),
            to("txtAnnoCostruz", "AnnoCostruz"),
            to("txtMatricola", "Matricola"),
            to("txtAlimentazione", "Alimentazione"),
            to("txtUbicazione", "Ubicazione"),
            to("txtCaratteristiche", "Caratteristiche")};
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : ListWindow(customerSearch(), parent) {}

ListLineLayout TfrmTrovaClienti::lineLayout(const QString &label, const QString &lastField)
{
    return ListLineLayout(Layouts::customer(), {LinePiece::column(QStringLiteral("Cliente"), 30),
                                                LinePiece::literal(QStringLiteral("  Tel. ")),
                                                LinePiece::column(QStringLiteral("Recapito"), 20),
                                                LinePiece::literal(QStringLiteral("  ")),
                                                LinePiece::column(QStringLiteral("Marca"), 20),
                                                LinePiece::literal(QStringLiteral("  Matr. n. ")),
                                                LinePiece::column(QStringLiteral("Matricola"), 20),
                                                LinePiece::literal(label),
                                                LinePiece::tail(lastField)});
}

const QVector<CallerRoute> &TfrmTrovaClienti::routes()
{
    static const QVector<CallerRoute> table{
        {QStringLiteral("clienti"), {}, true},
        {QStringLiteral("contratto"), contractCustomer()},
        {QStringLiteral("lavoro"), workSheetCustomer()},
        {QStringLiteral("riepilogo"),
         {to("txtCliente", "Cliente"), to("txtMatricola", "Matricola")}},
        {QStringLiteral("scadenzario"),
         {to("txtPagatore", "Cliente"), to("txtCodFisc", "CodFisc"), to("txtRecapito", "Recapito")}},
        {QStringLiteral("ddt"), documentCustomer()},
        {QStringLiteral("preventivi"), documentCustomer()},
        {QStringLiteral("fatture"), documentCustomer()},
    };
    return table;
}

void TfrmTrovaClienti::loadChosen(const Record &rec, int number)
{
    ListTarget::route(routes(), callerWord(), rec, number, ListTarget::callerOf(this));
}
