// The document editor's commands: showing and closing with the issuer's settings, New, Save,
// browsing, the calculation and the windows the commands open.
#include "common/seams/CommandGuard.h"
#include "documents/editor/DocumentEditor.h"

#include "common/core/ArchiveCursor.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/CardFields.h"
#include "common/kit/CardInput.h"
#include "common/kit/DocumentMapping.h"
#include "common/kit/FormBinder.h"
#include "common/kit/SettingsBlock.h"
#include "common/seams/Clock.h"
#include "common/seams/DialogRunner.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "documents/editor/DocumentImports.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <memory>

namespace {

// Two digits also matter to focusControl, which reads the row back from the last two characters of
// a name.
QString nn(int n) { return QString::asprintf("%02d", n); }

// The issuer block kept in the settings file.
const QVector<SettingsKey> &issuerKeys()
{
    // Each entry gives section, key and control. The list serves reading, writing and the
    // comparison in issuerTexts, so a field added here takes part in all three. Payment, bank,
    // IBAN and VAT rate belong to the block although btnCancDittaClick leaves them alone.
    static const QVector<SettingsKey> k{{"Ditta Emittente", "Nome", "txtDitta"},
                                        {"Ditta Emittente", "Indirizzo", "txtViaDitta"},
                                        {"Ditta Emittente", "CAP", "txtCapDitta"},
                                        {"Ditta Emittente", "Comune", "txtCittaDitta"},
                                        {"Ditta Emittente", "Provincia", "txtProvDitta"},
                                        {"Ditta Emittente", "Partita IVA", "txtIvaDitta"},
                                        {"Ditta Emittente", "Codice Fiscale", "txtCodFiscDitta"},
                                        {"Ditta Emittente", "Campo Libero 1", "txtLibero01"},
                                        {"Ditta Emittente", "Campo Libero 2", "txtLibero02"},
                                        {"Ditta Emittente", "Pagamento", "txtPagamento"},
                                        {"Ditta Emittente", "Banca Appoggio", "txtBanca"},
                                        {"Ditta Emittente", "Iban", "txtIban"},
                                        {"Ditta Emittente", "Aliquota Iva", "txtPercIva"}};
    return k;
}

const QStringList &totalLabels()
{
    // The order is a contract: calculateNow and settleRecord pair these names by index with their
    // own list of totals, so a name moved here alone would put a total into the wrong field.
    static const QStringList t{"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                               "txtTotFattura"};
    return t;
}

const QString kCalcFailure =
    QStringLiteral("Attenzione: impossibile salvare il documento.\n\r\n\r"
                   "Verificare quantità, prezzi, sconti e aliquote IVA delle righe.");

} // namespace

void DocumentEditor::runGuarded(const QString &command, const std::function<void()> &body)
{
    // The failure callback hands over only the command's name, so archiveFailure shows its message
    // without logging an error text of its own.
    CommandGuard::run(command, body, [this, command] { archiveFailure(command); });
}

void DocumentEditor::archiveFailure(const QString &command, const QString &error)
{
    // The error's detail goes to the log only; the user sees the general archive message.
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(command), qPrintable(error));
    // Save and First warn about a failing archive, the other commands show an error.
    if (command == QLatin1String("cmdSalva") || command == QLatin1String("cmdPrimo"))
        Msg::warning(kArchiveMessage);
    else
        Msg::error(kArchiveMessage);
}

// --- Showing and closing -------------------------------------------------------------------

void DocumentEditor::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Without this return the document on screen would be emptied at that moment.
    if (event->spontaneous())
        return;
    runGuarded(QStringLiteral("FormShow"), [this] {
        readIssuer();
        subNuovoRecord();
        // Marked last, so that the emptied form with the issuer filled in is the state later
        // changes are measured against.
        m_shown->markUnchanged();
    });
}

void DocumentEditor::closeEvent(QCloseEvent *event)
{
    // Starts as true so that a failure while asking or saving, once reported, does not keep the
    // window from closing. Only a false answer from leaveShown holds it open.
    bool leaves = true;
    runGuarded(QStringLiteral("cmdEsci"), [&] { leaves = leaveShown(); });
    if (!leaves) {
        event->ignore();
        return;
    }
    AreaWindow::closeEvent(event);
}

bool DocumentEditor::leaveShown()
{
    // New, browsing, a choice from a list and closing all pass through here before the shown
    // document is given up. The save it hands over is the full one with its checks, so a refused
    // document counts as not saved.
    return m_shown->mayLeave([this] { return save(); });
}

void DocumentEditor::readIssuer()
{
    // The controls must be filled before keepIssuer runs, or the settings' own values would look
    // like a change by the user.
    SettingsBlock::read(this, issuerKeys());
    keepIssuer();
}

QStringList DocumentEditor::issuerTexts() const
{
    // Texts are trimmed, so blanks at either end do not count as a change, and they follow the
    // order of issuerKeys, so two lists can be compared position by position.
    QStringList texts;
    for (const SettingsKey &k : issuerKeys())
        texts << Text::trim(text(QString::fromUtf8(k.control)));
    return texts;
}

void DocumentEditor::keepIssuer() { m_issuerKept = issuerTexts(); }

// Only an issuer block the user changed since it was read, loaded or saved goes back into the
// settings: browsing an old document changes no setting.
void DocumentEditor::writeIssuer()
{
    if (issuerTexts() != m_issuerKept)
        SettingsBlock::write(this, issuerKeys());
}

void DocumentEditor::onClose()
{
    runGuarded(QStringLiteral("FormClose"), [this] { writeIssuer(); });
}

// --- New -----------------------------------------------------------------------------------

void DocumentEditor::subNuovoRecord()
{
    for (const char *name : {"txtNumFatt", "txtData", "txtCliente", "txtViaCliente",
                             "txtCapCliente", "txtCittaCliente", "txtProvCliente", "txtIvaCliente",
                             "txtCodFiscCliente", "txtRiferimenti", "txtNote"})
        setText(QString::fromLatin1(name), QString());
    // The transport fields are hidden labels named after the layout's "mem" controls. Going
    // through the layout empties a field added there without a change here.
    for (const FieldDef &f : m_variant.layout->fields())
        if (f.control.startsWith(QStringLiteral("mem")))
            setText(f.control, QString());
    // The amount is a label and the others are edits, but setText serves both. The check boxes are
    // used without a null test, so buildRowPage must have made one for each of the 30 rows.
    for (int r = 1; r <= DocumentCalc::kRows; ++r) {
        for (const char *f :
             {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
            setText(QString::fromLatin1(f) + nn(r), QString());
        check(QStringLiteral("chkEs") + nn(r))->setChecked(false);
    }
    for (const QString &t : totalLabels())
        setText(t, QString());
    showPage(1);
    check(QStringLiteral("chkSaldata"))->setChecked(false);
    for (const char *p : {"txtProvDitta", "txtProvCliente"}) {
        auto *combo = qobject_cast<QComboBox *>(control(QString::fromLatin1(p)));
        // The text is read before the index is reset, because setting an editable list to index -1
        // clears its text as well.
        const QString kept = combo->currentText();
        combo->setCurrentIndex(-1);
        // The issuer's province text stays; the customer's was emptied above.
        combo->setEditText(QString::fromLatin1(p) == QStringLiteral("txtProvDitta") ? kept
                                                                                    : QString());
    }
    // An emptied document has no place in the archive yet, so no position is shown.
    setText(QStringLiteral("lblPosizione"), QString());
    focusControl(QStringLiteral("txtCliente"));
}

// Only stores the archive; nothing is loaded here. The commands ask archivePath each time they
// run, so the new year counts from the next command on.
void DocumentEditor::openYear(const YearArchive &archive) { m_archive = archive; }

QString DocumentEditor::archivePath() const { return Text::trim(m_archive.path); }

std::optional<QString> DocumentEditor::newNumber()
{
    // A failure is reported under cmdNuovo, which archiveFailure shows as an error rather than a
    // warning.
    const auto numbering = SettingsBlock::proposeNumber(
        m_variant.numberingSection, true, archivePath(), *m_variant.layout,
        [this] { archiveFailure(QStringLiteral("cmdNuovo")); });
    if (!numbering)
        return std::nullopt;
    return numbering->number;
}

// The number is found before the document is emptied: an archive that cannot be opened keeps
// the document on screen.
void DocumentEditor::cmdNuovoClick()
{
    runGuarded(QStringLiteral("cmdNuovo"), [this] {
        // Leaving comes before the number is looked for, so a document saved on the way out is
        // already in the archive when the next number is proposed.
        if (!leaveShown())
            return;
        const auto number = newNumber();
        if (!number)
            return;
        subNuovoRecord();
        setText(QStringLiteral("txtNumFatt"), *number);
        setText(QStringLiteral("txtData"), dateToText(Clock::today()));
        focusControl(QStringLiteral("txtCliente"));
        // Number and date are set before this mark. Otherwise a new document nobody has touched
        // would already ask to be saved when left.
        m_shown->markUnchanged();
    });
}

// --- Calculation ---------------------------------------------------------------------------

DocumentCalc::Result DocumentEditor::calculateNow()
{
    // The rows go to the calculation as typed text. The current amount is included so that the
    // result can be compared with what the screen shows.
    QVector<DocumentCalc::Row> rows;
    for (int r = 1; r <= DocumentCalc::kRows; ++r) {
        const QString n = nn(r);
        rows.append({text(QStringLiteral("txtQuant") + n), text(QStringLiteral("txtPrezzo") + n),
                     text(QStringLiteral("txtPercSconto") + n),
                     text(QStringLiteral("txtImporto") + n),
                     check(QStringLiteral("chkEs") + n)->isChecked()});
    }
    const auto result = DocumentCalc::calculate(rows, text(QStringLiteral("txtPercIva")));
    // Only what the calculation changed is written back: defaults and computed amounts.
    for (int r = 1; r <= DocumentCalc::kRows; ++r) {
        const QString n = nn(r);
        // Rows count from 1 in the control names and from 0 in the lists: row 7 is txtQuant07 and
        // index 6. Quantity, price and amount may be written back; the discount is read but left
        // as typed.
        const auto &before = rows.at(r - 1);
        const auto &after = result.rows.at(r - 1);
        if (after.quant != before.quant)
            setText(QStringLiteral("txtQuant") + n, after.quant);
        if (after.price != before.price)
            setText(QStringLiteral("txtPrezzo") + n, after.price);
        if (after.amount != before.amount)
            setText(QStringLiteral("txtImporto") + n, after.amount);
    }
    if (result.rate != text(QStringLiteral("txtPercIva")))
        setText(QStringLiteral("txtPercIva"), result.rate);
    const QStringList totals{result.totals.imponibile, result.totals.imposta, result.totals.iva,
                             result.totals.esente, result.totals.fattura};
    // The totals are written whatever result.ok says; a caller that must stop on a failed
    // calculation, as readyToSave does, tests ok itself.
    for (int i = 0; i < totalLabels().size(); ++i)
        setText(totalLabels().at(i), totals.at(i));
    return result;
}

void DocumentEditor::cmdCalcolaClick()
{
    // A mistyped number is refused before anything is computed: the amounts and totals stay.
    runGuarded(QStringLiteral("cmdCalcola"), [this] {
        if (numbersTyped())
            calculateNow();
    });
}

void DocumentEditor::focusControl(const QString &name)
{
    QString target = name;
    // A row's amount is a label that cannot be typed in, so a complaint about txtImporto07 leads
    // to txtQuant07.
    if (target.startsWith(QStringLiteral("txtImporto")))
        target = QStringLiteral("txtQuant") + target.right(2);
    // A row's edit may lie on a hidden page, so its page is turned before the focus is set.
    // Integer division finds it: row 5 gives 9 / 5 = 1, row 6 gives 10 / 5 = 2 and row 30 gives 34
    // / 5 = 6.
    if (target.startsWith(QStringLiteral("txt")) && target.size() > 2 &&
        (target.startsWith(QStringLiteral("txtQuant")) ||
         target.startsWith(QStringLiteral("txtPrezzo")) ||
         target.startsWith(QStringLiteral("txtPercSconto"))))
        showPage((target.right(2).toInt() + 4) / 5);
    if (QWidget *w = control(target))
        w->setFocus(Qt::OtherFocusReason);
}

// --- Save ----------------------------------------------------------------------------------

bool DocumentEditor::readyToSave()
{
    // Comes before the calculation, which would otherwise work on mistyped numbers and overwrite
    // the amounts on screen.
    if (!numbersTyped())
        return false;
    const auto calc = calculateNow();
    // failedControl names the field the calculation stopped at; focusControl turns to its page, or
    // to the row's quantity if it is an amount.
    if (!calc.ok) {
        Msg::warning(kCalcFailure);
        focusControl(calc.failedControl);
        return false;
    }
    // Must follow the calculation, since the amounts and totals it measures have only just been
    // written.
    if (!numbersFit())
        return false;
    if (!CardFields::requiredFilled(m_header, [this](const QString &n) { return control(n); }))
        return false;
    // An empty date has been refused by the required fields above with the variant's own message,
    // so this one is for a date that is filled in but not valid.
    if (!IsDate(text(QStringLiteral("txtData")))) {
        Msg::warning(CardWindow::kInvalidDate);
        focusControl(QStringLiteral("txtData"));
        return false;
    }
    return true;
}

Record DocumentEditor::currentRecord() const
{
    // The mapping takes a non-const window, while RecordSource declares this method const; the
    // cast joins the two.
    return DocumentMapping::store(const_cast<DocumentEditor *>(this), *m_variant.layout);
}

bool DocumentEditor::save()
{
    // A click on a command button leaves the focus in the edit, so that edit's leave rules have
    // not run yet. They are applied here, before the checks read the texts.
    CardInput::applyLeaveRules(this);
    if (!readyToSave())
        return false;
    // The record is taken only after readyToSave, whose calculation has put the current amounts
    // and totals on screen.
    if (!m_shown->save(currentRecord(), QStringLiteral("cmdSalva")))
        return false;
    // Reached only when the document was stored; a refused or failed save leaves the kept issuer
    // block as it was.
    keepIssuer();
    return true;
}

QStringList DocumentEditor::numberFieldNames()
{
    // One rate, four numbers for each of 30 rows and five totals make 126 names. Unlike
    // numericEditNames, this includes the labels the calculation fills.
    QStringList names{QStringLiteral("txtPercIva")};
    for (int r = 1; r <= DocumentCalc::kRows; ++r)
        for (const char *f : {"txtQuant", "txtPrezzo", "txtPercSconto", "txtImporto"})
            names << QString::fromLatin1(f) + nn(r);
    return names + totalLabels();
}

// What can outgrow its field is an amount the calculation writes, with at least two decimals:
// the typed numbers are refused before (numbersTyped), never cut.
bool DocumentEditor::numbersFit()
{
    // A row's amount that does not fit goes through focusControl to its quantity: txtImporto12
    // turns to page (12 + 4) / 5 = 3 and focuses txtQuant12.
    return FormBinder::fits(
        this, *m_variant.layout, numberFieldNames(), 2, [this](const QString &n) {
            // A total is a label: the focus goes where the calculation's totals report theirs.
            focusControl(totalLabels().contains(n) ? QStringLiteral("txtPercIva") : n);
        });
}

bool DocumentEditor::numbersTyped(const QStringList &names)
{
    // The edits keep the order of the names, which decides which wrong number is reported first.
    QList<QWidget *> edits;
    for (const QString &name : names)
        edits << control(name);
    // The object name equals the name the control is registered under, so focusControl can work
    // out the row and turn the page.
    return CardInput::numbersValid(edits, [this](QWidget *w) { focusControl(w->objectName()); });
}

// The calculation's own results written into a record: amounts, totals and the rate as Calcola
// would show them for the record's rows.
void DocumentEditor::settleRecord(Record &rec)
{
    // Works on the record alone and touches no control. The record's field names are the control
    // names without their prefix, and an exempt row is recognised by the text "Sì".
    QVector<DocumentCalc::Row> rows;
    for (int r = 1; r <= DocumentCalc::kRows; ++r)
        rows.append({rec.text(QStringLiteral("Quant"), r), rec.text(QStringLiteral("Prezzo"), r),
                     rec.text(QStringLiteral("PercSconto"), r),
                     rec.text(QStringLiteral("Importo"), r),
                     rec.text(QStringLiteral("Es"), r) == QStringLiteral("Sì")});
    const auto result = DocumentCalc::calculate(rows, rec.text(QStringLiteral("PercIva")));
    // Quantity and price are written as well as the amount, because the calculation may have
    // changed them; the discount stays, as in calculateNow.
    for (int r = 1; r <= result.rows.size(); ++r) {
        const auto &row = result.rows.at(r - 1);
        rec.setText(QStringLiteral("Quant"), row.quant, r);
        rec.setText(QStringLiteral("Prezzo"), row.price, r);
        rec.setText(QStringLiteral("Importo"), row.amount, r);
    }
    rec.setText(QStringLiteral("PercIva"), result.rate);
    const QStringList totals{result.totals.imponibile, result.totals.imposta, result.totals.iva,
                             result.totals.esente, result.totals.fattura};
    // Cutting the first three characters turns txtTotImposta into the record's TotImposta.
    for (int i = 0; i < totals.size(); ++i)
        rec.setText(totalLabels().at(i).mid(3), totals.at(i));
}

void DocumentEditor::cmdSalvaClick()
{
    // The result is not needed here, since save has already shown the reason for a refusal.
    runGuarded(QStringLiteral("cmdSalva"), [this] { save(); });
}

// --- Browsing ------------------------------------------------------------------------------

void DocumentEditor::browse(const QString &command, ArchiveCursor::Move how)
{
    // The archive is read only after the shown document may be left, so a cancelled question
    // changes nothing on screen.
    runGuarded(command, [&] {
        if (leaveShown())
            m_shown->browse(how, command);
    });
}

bool DocumentEditor::loadChosen(const Record &rec, int number)
{
    // False tells the list that its choice was not taken over, so it need not act as if the
    // document had changed.
    if (!leaveShown())
        return false;
    m_shown->show(rec, number);
    return true;
}

void DocumentEditor::cmdPrimoClick()
{
    // The command name passed along also chooses the kind of message: a failing archive gives a
    // warning for First and an error for the other three moves.
    browse(QStringLiteral("cmdPrimo"), ArchiveCursor::Move::First);
}

void DocumentEditor::cmdIndietroClick()
{
    browse(QStringLiteral("cmdIndietro"), ArchiveCursor::Move::Previous);
}

void DocumentEditor::cmdAvantiClick()
{
    browse(QStringLiteral("cmdAvanti"), ArchiveCursor::Move::Next);
}

void DocumentEditor::cmdUltimoClick()
{
    browse(QStringLiteral("cmdUltimo"), ArchiveCursor::Move::Last);
}

// --- Windows opened by the commands --------------------------------------------------------

void DocumentEditor::runDialog(const QString &command)
{
    // An unknown command yields an empty entry without a create function and ends here. The entry
    // is a copy, so it lasts while the dialog is open.
    const DialogCommand cmd = m_variant.dialogs.value(command);
    if (!cmd.create)
        return;
    // The page shows what the screen shows: a mistyped number, or one that its field would
    // cut, is refused here as Save refuses it, before the window opens.
    static const QStringList printing{QStringLiteral("cmdAnteprima"), QStringLiteral("cmdStampa"),
                                      QStringLiteral("cmdPDF")};
    // No calculation runs here, so the print windows get the amounts exactly as they stand. The
    // typed numbers are checked first, then whether every number fits.
    if (printing.contains(command) && (!numbersTyped() || !numbersFit()))
        return;
    runGuarded(command, [this, &cmd] {
        // The record is handed over as a function, not as a finished copy, so the dialog gets the
        // document as it is at the moment it asks.
        const DialogCaller caller{this, this, {archivePath(), Text::trim(m_archive.year)}, [this] {
                                      return currentRecord();
                                  }};
        // The pointer destroys the dialog when the block ends, also when running it fails.
        std::unique_ptr<QDialog> dlg(cmd.create(caller));
        // Without a caption in the variant the dialog keeps its own title.
        if (!cmd.caption.isEmpty())
            dlg->setWindowTitle(cmd.caption);
        DialogRunner::exec(dlg.get());
    });
}

void DocumentEditor::btnCancDittaClick()
{
    // Clears the issuer's name, address, tax data and free fields. The block then differs from the
    // kept one, so closing writes the empty texts to the settings unless a load or a save has
    // renewed the kept block in between.
    for (const char *name :
         {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
          "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
        setText(QString::fromLatin1(name), QString());
    focusControl(QStringLiteral("txtDitta"));
}

void DocumentEditor::checkTaxCode(const QString &field)
{
    // Serves the issuer and the customer alike; the field's name says whose code is checked, as it
    // stands on screen.
    CardDialogs::taxCodeCheck(this, text(field));
}

void DocumentEditor::checkVatNumber(const QString &field)
{
    CardDialogs::vatNumberCheck(this, text(field));
}

// The import takes the row's quantity and no other number: a mistyped quantity is refused
// before the window opens. A price that an earlier import brought as the item card writes it
// stops no import.
void DocumentEditor::impMagClick(int row)
{
    const QString quantity = QStringLiteral("txtQuant") + nn(row);
    // Passing one name narrows the check to this row's quantity, in place of the default list of
    // all numeric edits.
    if (!numbersTyped({quantity}))
        return;
    DocumentImports::item(this, row, text(quantity));
}

void DocumentEditor::impOggiClick()
{
    // Uses the same clock and date format as New, so both give the same text on the same day.
    setText(QStringLiteral("txtData"), dateToText(Clock::today()));
}

void DocumentEditor::cmdGuidaClick()
{
    CardDialogs::help(this,
                      QStringLiteral("Compilazione, archiviazione e stampa dei documenti fiscali."),
                      m_variant.helpText);
}
