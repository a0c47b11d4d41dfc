/*
 * Describes each archive's record as an ordered list of fields, where an entry gives the field's
 * name, its capacity, how many times it occurs and the form control it belongs to. Three small
 * helpers build the entries, and groups that several records have in common come from shared
 * functions, so a change there reaches every layout that joins them in. Each public function
 * builds its layout on the first call and hands out the same constant object from then on. Order
 * and capacity decide where a field sits in the record, so inserting, moving or resizing an entry
 * shifts the ones after it.
 */
#include "common/core/Layouts.h"

namespace {

// A single field copied from the edit "txt" + name.
FieldDef txt(const char *name, int cap)
{
    // The control name is derived from the field name: "Data" gives "txtData". Renaming a field
    // here therefore also changes the edit it is tied to; ctl() keeps the two apart.
    return {QString::fromLatin1(name), cap, 1, QStringLiteral("txt") + QLatin1String(name)};
}
// For a single field whose control does not follow the "txt" rule: a label ("lblFile01"), a check
// box ("chkEs" style names) or a "mem" control. Both names are given in full, so either can change
// without the other.
FieldDef ctl(const char *name, int cap, const char *control)
{
    return {QString::fromLatin1(name), cap, 1, QString::fromLatin1(control)};
}
// One entry stands for a whole column of the document's table: the count is 30 instead of 1, and
// the last text is only the beginning of the control names, not a complete one.
FieldDef rows(const char *name, int cap, const char *controlPrefix)
{
    return {QString::fromLatin1(name), cap, 30, QString::fromLatin1(controlPrefix)};
}

// Three file fields followed by their three descriptions, not file and description in pairs.
// Customers, suppliers, warehouse items, work sheets and contracts all join this group in, so a
// change here alters five layouts at once.
QVector<FieldDef> attachments()
{
    return {ctl("File01", 250, "lblFile01"), ctl("File02", 250, "lblFile02"),
            ctl("File03", 250, "lblFile03"), ctl("Desc01", 250, "lblDesc01"),
            ctl("Desc02", 250, "lblDesc02"), ctl("Desc03", 250, "lblDesc03")};
}

// The 22 header fields shared by invoices, quotes and transport documents (bytes 0-819).
QVector<FieldDef> documentHeader()
{
    // The capacities add up to 798. With one more byte for each of the 22 fields that makes 820,
    // which is the range given above. Adding a field or widening one moves everything that follows
    // the header in both document() and ddt().
    return {txt("NumFatt", 30),     txt("Data", 20),       txt("Ditta", 50),
            txt("ViaDitta", 50),    txt("CapDitta", 12),   txt("CittaDitta", 50),
            txt("ProvDitta", 2),    txt("IvaDitta", 30),   txt("CodFiscDitta", 30),
            txt("Libero01", 50),    txt("Libero02", 50),   txt("Cliente", 50),
            txt("ViaCliente", 50),  txt("CapCliente", 12), txt("CittaCliente", 50),
            txt("ProvCliente", 2),  txt("IvaCliente", 30), txt("CodFiscCliente", 30),
            txt("Riferimenti", 50), txt("Pagamento", 50),  txt("Banca", 50),
            txt("Iban", 50)};
}

// The closing part of document() and ddt(). Only the name of the last field differs between the
// two, so it comes in as a parameter; the control behind it is "chkSaldata" in both cases.
QVector<FieldDef> documentRowsAndTotals(const char *flagName)
{
    // Seven columns of 30 rows and eight single fields: 15 entries, but 7 * 30 + 8 = 218 values.
    // The row columns must keep the same count, since one table row is made of the same position
    // in each of them.
    return {rows("Quant", 6, "txtQuant"),
            rows("Codice", 20, "txtCodice"),
            rows("Desc", 55, "txtDesc"),
            rows("Prezzo", 10, "txtPrezzo"),
            rows("PercSconto", 6, "txtPercSconto"),
            rows("Importo", 10, "txtImporto"),
            rows("Es", 2, "chkEs"),
            txt("TotImponibile", 10),
            txt("PercIva", 10),
            txt("TotImposta", 10),
            txt("TotIva", 10),
            txt("TotEsente", 10),
            txt("TotFattura", 10),
            txt("Note", 250),
            ctl(flagName, 2, "chkSaldata")};
}

} // namespace

namespace Layouts {

// 33 fields of its own and the six attachment fields, 39 in all.
const RecordLayout &customer()
{
    // A static local is built once, on the first call, even when several threads arrive together.
    // The returned reference stays good until the program ends, and code that runs before main()
    // can already call this. The other layouts work the same way. The capacities of "CodFisc" (16)
    // and "PartitaIva" (11) are exactly the lengths CheckCF and CheckPIVA accept.
    static const RecordLayout layout(QStringLiteral("Clienti.pro"),
                                     QVector<FieldDef>{txt("Cliente", 50),
                                                       txt("DataNasc", 30),
                                                       txt("ComuneNasc", 50),
                                                       txt("ProvNasc", 2),
                                                       txt("Sesso", 1),
                                                       txt("Recapito", 50),
                                                       txt("IndirizzoRes", 50),
                                                       txt("ProvRes", 2),
                                                       txt("ComuneRes", 50),
                                                       txt("CapRes", 5),
                                                       txt("Estremi", 250),
                                                       txt("TelCasa", 30),
                                                       txt("TelUff", 30),
                                                       txt("TelCel", 30),
                                                       txt("Fax", 30),
                                                       txt("Email", 50),
                                                       txt("CodFisc", 16),
                                                       txt("Carta", 30),
                                                       txt("ScadeCarta", 30),
                                                       txt("PartitaIva", 11),
                                                       txt("Iban", 27),
                                                       txt("TipoImpianto", 50),
                                                       txt("Marca", 50),
                                                       txt("Matricola", 50),
                                                       txt("Alimentazione", 50),
                                                       txt("AnnoCostruz", 30),
                                                       txt("Caratteristiche", 250),
                                                       txt("Ubicazione", 120),
                                                       txt("Questioni", 250),
                                                       txt("DataScade", 10),
                                                       txt("Preavviso", 3),
                                                       txt("Note", 250),
                                                       ctl("Ricontatta", 2, "chkRicontatta")} +
                                         attachments());
    return layout;
}

const RecordLayout &supplier()
{
    // 24 fields and the six attachment fields. Names shared with the customer layout do not
    // promise the same position: "Recapito" is the sixth field there and the third here, so a
    // field has to be found by its name and not by an index taken from another layout.
    static const RecordLayout layout(
        QStringLiteral("Fornitori.pro"),
        QVector<FieldDef>{
            txt("Ditta", 50),        txt("Titolare", 120),  txt("Recapito", 50),
            txt("IndirizzoRes", 50), txt("ProvRes", 2),     txt("ComuneRes", 50),
            txt("CapRes", 5),        txt("Pagamento", 250), txt("TelCasa", 30),
            txt("TelUff", 30),       txt("TelCel", 30),     txt("Fax", 30),
            txt("Email", 50),        txt("CodFisc", 16),    txt("Carta", 30),
            txt("ScadeCarta", 30),   txt("PartitaIva", 11), txt("Iban", 27),
            txt("Articoli", 250),    txt("Offerte", 250),   txt("Ordine", 250),
            txt("Questioni", 250),   txt("Note", 250),      ctl("Ricontatta", 2, "chkRicontatta")} +
            attachments());
    return layout;
}

const RecordLayout &warehouse()
{
    // The attachment group is not the end of this record: two more label fields follow it, which
    // makes 24 + 6 + 2 = 32. A field added to attachments() would push "Cartella" and
    // "CartellaDesc" further back, while in the other layouts that use the group nothing comes
    // after it.
    static const RecordLayout layout(
        QStringLiteral("Magazzino.pro"),
        QVector<FieldDef>{txt("Codice", 30),
                          txt("Tipologia", 250),
                          txt("Marca", 250),
                          txt("Modello", 250),
                          txt("Accessori", 250),
                          txt("Descrizione", 250),
                          txt("Fornitore", 250),
                          txt("Recapiti", 50),
                          txt("Data", 50),
                          txt("Costo", 15),
                          txt("Valore", 15),
                          txt("Documento", 250),
                          txt("Ordine", 250),
                          txt("Prezzo", 15),
                          txt("PercIva", 2),
                          txt("Prezzo_con_Iva", 15),
                          txt("Collocazione", 250),
                          txt("Giacenza", 15),
                          txt("Sottoscorta", 15),
                          ctl("Consumo", 30, "memConsumo"),
                          ctl("Aderenza", 30, "memAderenza"),
                          ctl("Rumore", 30, "memRumore"),
                          ctl("Onde", 30, "memOnde"),
                          txt("Note", 250)} +
            attachments() +
            QVector<FieldDef>{ctl("Cartella", 250, "lblCartella"),
                              ctl("CartellaDesc", 250, "lblCartellaDesc")});
    return layout;
}

// One layout serves both yearly archives, ".fat" and ".pre", so a change for one kind of document
// changes the other as well. This is why its name is a general one and not that of a file.
const RecordLayout &document()
{
    // 22 header fields, 6 of its own and 15 closing entries: 43 entries. With the seven columns
    // counted 30 times each they hold 22 + 6 + 218 = 246 values. There are no attachment fields
    // here.
    static const RecordLayout layout(
        QStringLiteral("DocumentRecord"),
        documentHeader() +
            QVector<FieldDef>{
                ctl("Veicolo", 50, "memVeicolo"), ctl("Marca", 50, "memMarca"),
                ctl("Colore", 50, "memColore"), ctl("Immatricolazione", 30, "memImmatricolazione"),
                ctl("Alimentazione", 50, "memAlimentazione"), ctl("Targa", 30, "memTarga")} +
            documentRowsAndTotals("Saldata"));
    return layout;
}

const RecordLayout &ddt()
{
    // Seven fields stand where document() has six, so the table columns begin one entry later
    // (index 29 instead of 28) although both come from the same function. An index or offset taken
    // from one of the two layouts does not fit the other.
    static const RecordLayout layout(
        QStringLiteral("DDTRecord"),
        documentHeader() +
            QVector<FieldDef>{
                ctl("Vettore", 50, "memVettore"), ctl("Destinazione", 50, "memDestinazione"),
                ctl("Causale", 50, "memCausale"), ctl("Aspetto", 50, "memAspetto"),
                ctl("OraPartenza", 50, "memOraPartenza"), ctl("OraConsegna", 50, "memOraConsegna"),
                ctl("Porto", 30, "memPorto")} +
            documentRowsAndTotals("Consegnato"));
    return layout;
}

const RecordLayout &workSheet()
{
    // The seven fields from "TipoImpianto" to "Ubicazione" have the same order and capacities as
    // in customer() and contract(), so a text that fits one of these records fits the others.
    // Widening one of them calls for the same change in all three. The total is 31 + 6 = 37
    // fields.
    static const RecordLayout layout(QStringLiteral("WorkSheetRecord"),
                                     QVector<FieldDef>{txt("NumScheda", 30),
                                                       txt("Data", 20),
                                                       txt("Pagamento", 50),
                                                       txt("TipoImpianto", 50),
                                                       txt("Marca", 50),
                                                       txt("Matricola", 50),
                                                       txt("Alimentazione", 50),
                                                       txt("AnnoCostruz", 30),
                                                       txt("Caratteristiche", 250),
                                                       txt("Ubicazione", 120),
                                                       txt("Cliente", 50),
                                                       txt("CodFiscCli", 16),
                                                       txt("TelCli", 30),
                                                       txt("IndirizzoCli", 250),
                                                       txt("DataAccetta", 20),
                                                       txt("OraAccetta", 5),
                                                       txt("Luogo", 50),
                                                       txt("Tecnico", 50),
                                                       txt("Anomalie", 250),
                                                       txt("Controlli", 250),
                                                       txt("Lavori", 250),
                                                       txt("Ricambi", 250),
                                                       txt("Raccomandazioni", 250),
                                                       txt("Stato", 50),
                                                       txt("Annotazioni", 250),
                                                       txt("Fattura", 50),
                                                       txt("TotFattura", 10),
                                                       txt("DataRiconsegna", 20),
                                                       txt("OraRiconsegna", 5),
                                                       ctl("Garanzia", 2, "chkGaranzia"),
                                                       ctl("Riconsegnato", 2, "chkRiconsegnato")} +
                                         attachments());
    return layout;
}

const RecordLayout &contract()
{
    // The entries are written two to a line but count from left to right, line by line:
    // "NumContratto", "Data", "Luogo", "Ditta". Two parties share the record, so the second one's
    // fields carry the ending "Cli" where the name would otherwise occur twice, as in "PartitaIva"
    // and "PartitaIvaCli". The total is 42 + 6 = 48 fields.
    static const RecordLayout layout(
        QStringLiteral("Contratti.pro"),
        QVector<FieldDef>{txt("NumContratto", 30), txt("Data", 10),
                          txt("Luogo", 50),        txt("Ditta", 50),
                          txt("PartitaIva", 11),   txt("CodFisc", 16),
                          txt("Sede", 50),         txt("ProvRes", 2),
                          txt("CapRes", 5),        txt("Via", 120),
                          txt("TelUff", 30),       txt("TelCel", 30),
                          txt("Fax", 30),          txt("Cliente", 50),
                          txt("ComuneCli", 50),    txt("ProvCli", 2),
                          txt("CapCli", 5),        txt("PartitaIvaCli", 11),
                          txt("CodFiscCli", 16),   txt("ViaCli", 120),
                          txt("TelCli", 30),       txt("QualitaCli", 30),
                          txt("TipoImpianto", 50), txt("Marca", 50),
                          txt("Matricola", 50),    txt("Alimentazione", 50),
                          txt("AnnoCostruz", 30),  txt("Caratteristiche", 250),
                          txt("Ubicazione", 120),  txt("Durata", 30),
                          txt("Totale", 15),       txt("Periodicita", 30),
                          txt("ImpCanone", 15),    txt("Pagamento", 50),
                          txt("OpInc01", 120),     txt("OpInc02", 120),
                          txt("OpInc03", 120),     txt("OpInc04", 120),
                          txt("OpEsc01", 120),     txt("OpEsc02", 120),
                          txt("OpEsc03", 120),     txt("OpEsc04", 120)} +
            attachments());
    return layout;
}

const RecordLayout &schedule()
{
    // 25 fields and no attachments. The date and the time are each held twice, in parts and as a
    // whole: "OreApp" and "MinutiApp" take two characters each, and "Ora" takes five, room for
    // both and a separator. "Tipologia" and "Marca" have 50 characters here against 250 in
    // warehouse(), so a text that fits there may be too long for this record.
    static const RecordLayout layout(QStringLiteral("ScheduleRecord"),
                                     QVector<FieldDef>{txt("Giorno", 2),
                                                       txt("Mese", 10),
                                                       ctl("Anno", 4, "lblAnno"),
                                                       ctl("Data", 10, "lblData"),
                                                       txt("OreApp", 2),
                                                       txt("MinutiApp", 2),
                                                       ctl("Ora", 5, "lblOra"),
                                                       txt("Avviso", 3),
                                                       txt("Pagatore", 50),
                                                       txt("CodFisc", 16),
                                                       txt("Recapito", 50),
                                                       txt("Codice", 30),
                                                       txt("Tipologia", 50),
                                                       txt("Marca", 50),
                                                       txt("Descrizione", 250),
                                                       txt("Accessori", 250),
                                                       txt("Fornitore", 250),
                                                       txt("Beneficiario", 50),
                                                       txt("Dettagli", 250),
                                                       txt("Officina", 150),
                                                       txt("Costo", 15),
                                                       txt("Contatto", 50),
                                                       txt("Note", 250),
                                                       ctl("DaConfermare", 2, "chkDaConfermare"),
                                                       ctl("Effettuata", 2, "chkEffettuata")});
    return layout;
}

} // namespace Layouts
