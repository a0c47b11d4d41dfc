// The document editor's commands: showing and closing with the issuer's settings, New, Save,
// browsing, the calculation and the windows the commands open.
#include "documents/editor/DocumentEditor.h"

#include "common/CardWindow.h"
#include "common/ArchiveCursor.h"
#include "common/CardDialogs.h"
#include "common/DialogRunner.h"
#include "common/DocumentMapping.h"
#include "common/FormBinder.h"
#include "common/IniFile.h"
#include "common/RecordFile.h"
#include "common/Services.h"
#include "common/SettingsBlock.h"
#include "common/Text.h"
#include "common/TfrmCodFisc.h"
#include "common/TfrmPartitaIva.h"
#include "documents/editor/DocumentNumbering.h"
#include "warehouse/TfrmImportaMagazzino.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <exception>
#include <memory>

namespace {

QString nn(int n) { return QString::asprintf("%02d", n); }

// The issuer block kept in the settings file.
const QVector<SettingsKey> &issuerKeys() {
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

const QStringList &totalLabels() {
    static const QStringList t{"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                               "txtTotFattura"};
    return t;
}

const QString kCalcFailure =
    QStringLiteral("Attenzione: impossibile salvare il documento.\n\r\n\r"
                   "Verificare quantità, prezzi, sconti e aliquote IVA delle righe.");

} // namespace

void DocumentEditor::runGuarded(const char *what, const std::function<void()> &body,
                                const std::function<void()> &onFailure) {
    try {
        body();
        return;
    } catch (const std::exception &e) {
        qWarning("%s: %s", what, e.what());
    } catch (...) {
        qWarning("%s: unexpected failure", what);
    }
    if (onFailure)
        onFailure();
}

// --- Showing and closing -------------------------------------------------------------------

void DocumentEditor::showEvent(QShowEvent *event) {
    AreaWindow::showEvent(event);
    if (event->spontaneous())
        return;
    runGuarded("FormShow", [this] {
        readIssuer();
        subNuovoRecord();
    });
}

void DocumentEditor::readIssuer() { SettingsBlock::read(this, issuerKeys()); }

void DocumentEditor::writeIssuer() { SettingsBlock::write(this, issuerKeys()); }

void DocumentEditor::onClose() {
    runGuarded("FormClose", [this] { writeIssuer(); });
}

// --- New -----------------------------------------------------------------------------------

void DocumentEditor::subNuovoRecord() {
    for (const char *name : {"txtNumFatt", "txtData", "txtCliente", "txtViaCliente",
                             "txtCapCliente", "txtCittaCliente", "txtProvCliente", "txtIvaCliente",
                             "txtCodFiscCliente", "txtRiferimenti", "txtNote"})
        setText(QString::fromLatin1(name), QString());
    for (const FieldDef &f : m_variant.layout->fields())
        if (f.control.startsWith(QStringLiteral("mem")))
            setText(f.control, QString());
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
        const QString kept = combo->currentText();
        combo->setCurrentIndex(-1);
        // The issuer's province text stays; the customer's was emptied above.
        combo->setEditText(QString::fromLatin1(p) == QStringLiteral("txtProvDitta") ? kept
                                                                                    : QString());
    }
    setText(QStringLiteral("lblPosizione"), QString());
    focusControl(QStringLiteral("txtCliente"));
}

QString DocumentEditor::archivePath() const { return Text::trim(text(QStringLiteral("lblFile"))); }

void DocumentEditor::cmdNuovoClick() {
    runGuarded(
        "cmdNuovoClick",
        [this] {
            IniFile ini(ProgramFolder::file(SettingsBlock::kFileName));
            // Numbering from settings that could not be read would be a guess: New stops.
            if (!SettingsBlock::load(ini))
                return;
            setText(QStringLiteral("lblInizio"),
                    ini.value(m_variant.numberingSection, QStringLiteral("Inizio")));
            setText(
                QStringLiteral("lblSolare"),
                ini.value(m_variant.numberingSection, QStringLiteral("Indicazione Anno Solare")));
            if (Text::trim(text(QStringLiteral("lblInizio"))).isEmpty())
                setText(QStringLiteral("lblInizio"), QStringLiteral("1"));
            RecordFile file(archivePath(), *m_variant.layout);
            if (!file.open()) {
                Msg::error(kArchiveMessage);
                return;
            }
            const int count = file.count();
            file.close();
            subNuovoRecord();
            const auto number = DocumentNumbering::newNumber(text(QStringLiteral("lblInizio")),
                                                             text(QStringLiteral("lblSolare")),
                                                             count, Clock::today());
            if (!number) {
                Msg::error(kArchiveMessage);
                return;
            }
            setText(QStringLiteral("txtNumFatt"), *number);
            setText(QStringLiteral("txtData"), dateToText(Clock::today()));
            focusControl(QStringLiteral("txtCliente"));
        },
        [] { Msg::error(kArchiveMessage); });
}

// --- Calculation ---------------------------------------------------------------------------

DocumentCalc::Result DocumentEditor::calculateNow() {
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
    for (int i = 0; i < totalLabels().size(); ++i)
        setText(totalLabels().at(i), totals.at(i));
    return result;
}

void DocumentEditor::cmdCalcolaClick() {
    runGuarded("cmdCalcolaClick", [this] { calculateNow(); });
}

void DocumentEditor::focusControl(const QString &name) {
    QString target = name;
    if (target.startsWith(QStringLiteral("txtImporto")))
        target = QStringLiteral("txtQuant") + target.right(2);
    if (target.startsWith(QStringLiteral("txt")) && target.size() > 2 &&
        (target.startsWith(QStringLiteral("txtQuant")) ||
         target.startsWith(QStringLiteral("txtPrezzo")) ||
         target.startsWith(QStringLiteral("txtPercSconto"))))
        showPage((target.right(2).toInt() + 4) / 5);
    if (QWidget *w = control(target))
        w->setFocus(Qt::OtherFocusReason);
}

// --- Save ----------------------------------------------------------------------------------

bool DocumentEditor::readyToSave() {
    const auto calc = calculateNow();
    if (!calc.ok) {
        Msg::warning(kCalcFailure);
        focusControl(calc.failedControl);
        return false;
    }
    const struct {
        bool failed;
        QString message, focus;
    } checks[] = {
        {Text::trim(text(QStringLiteral("txtCliente"))).isEmpty(),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la "
                        "ragione sociale del cliente."),
         QStringLiteral("txtCliente")},
        {Text::trim(text(QStringLiteral("txtNumFatt"))).isEmpty(), m_variant.msgNumberMissing,
         QStringLiteral("txtNumFatt")},
        {Text::trim(text(QStringLiteral("txtData"))).isEmpty(), m_variant.msgDateMissing,
         QStringLiteral("txtData")},
        {!IsDate(text(QStringLiteral("txtData"))),
         CardWindow::kInvalidDate,
         QStringLiteral("txtData")}};
    for (const auto &c : checks) {
        if (c.failed) {
            Msg::warning(c.message);
            focusControl(c.focus);
            return false;
        }
    }
    return true;
}

Record DocumentEditor::currentRecord() const {
    return DocumentMapping::store(const_cast<DocumentEditor *>(this), *m_variant.layout);
}

void DocumentEditor::writeDocument() {
    const Record rec = currentRecord();
    ArchiveCursor cursor(archivePath(), *m_variant.layout);
    const auto outcome = cursor.save(rec, text(QStringLiteral("lblPosizione")));
    if (outcome == ArchiveCursor::Outcome::Failed) {
        qWarning("cmdSalvaClick: %s", qPrintable(cursor.error()));
        Msg::warning(kArchiveMessage);
        return;
    }
    setText(QStringLiteral("lblPosizione"), QString::number(cursor.number()));
    Msg::information(ArchiveCursor::message(outcome));
}

void DocumentEditor::cmdSalvaClick() {
    runGuarded(
        "cmdSalvaClick",
        [this] {
            if (readyToSave())
                writeDocument();
        },
        [] { Msg::warning(kArchiveMessage); });
}

// --- Browsing ------------------------------------------------------------------------------

void DocumentEditor::browse(const char *what, ArchiveCursor::Move how) {
    // First warns about a failing archive, the other commands show an error.
    const auto failed = [how] {
        how == ArchiveCursor::Move::First ? Msg::warning(kArchiveMessage)
                                          : Msg::error(kArchiveMessage);
    };
    runGuarded(
        what,
        [&] {
            ArchiveCursor cursor(archivePath(), *m_variant.layout);
            const auto outcome = cursor.browse(how, text(QStringLiteral("lblPosizione")));
            if (outcome == ArchiveCursor::Outcome::Loaded) {
                DocumentMapping::load(cursor.record(), this);
                setText(QStringLiteral("lblPosizione"), QString::number(cursor.number()));
            } else if (outcome == ArchiveCursor::Outcome::Empty) {
                Msg::information(ArchiveCursor::message(outcome));
            } else if (outcome == ArchiveCursor::Outcome::Failed) {
                qWarning("%s: %s", what, qPrintable(cursor.error()));
                failed();
            }
        },
        failed);
}

void DocumentEditor::cmdPrimoClick() { browse("cmdPrimoClick", ArchiveCursor::Move::First); }

void DocumentEditor::cmdIndietroClick() {
    browse("cmdIndietroClick", ArchiveCursor::Move::Previous);
}

void DocumentEditor::cmdAvantiClick() { browse("cmdAvantiClick", ArchiveCursor::Move::Next); }

void DocumentEditor::cmdUltimoClick() { browse("cmdUltimoClick", ArchiveCursor::Move::Last); }

// --- Windows opened by the commands --------------------------------------------------------

void DocumentEditor::runDialog(const QString &command) {
    const DialogCommand cmd = m_variant.dialogs.value(command);
    if (!cmd.create)
        return;
    runGuarded(command.toLatin1().constData(), [this, &cmd] {
        std::unique_ptr<QDialog> dlg(
            cmd.create(this, {archivePath(), Text::trim(text(QStringLiteral("lblAnno")))}));
        if (!cmd.memoryWord.isEmpty())
            FormBinder::setNamedText(dlg.get(), QStringLiteral("lblMemory"), cmd.memoryWord);
        if (!cmd.caption.isEmpty())
            dlg->setWindowTitle(cmd.caption);
        for (const auto &[target, source] : cmd.copies)
            FormBinder::setNamedText(dlg.get(), target, Text::trim(text(source)));
        DialogRunner::exec(dlg.get());
    });
}

void DocumentEditor::btnCancDittaClick() {
    for (const char *name :
         {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
          "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
        setText(QString::fromLatin1(name), QString());
    focusControl(QStringLiteral("txtDitta"));
}

void DocumentEditor::checkTaxCode(const QString &field) {
    const QString t = Text::trim(text(field));
    if (!t.isEmpty() && IsStrANumber(t)) {
        checkVatNumber(field);
        return;
    }
    auto dlg = std::make_unique<TfrmCodFisc>(this);
    FormBinder::setNamedText(dlg.get(), QStringLiteral("txtCodFisc"), t);
    DialogRunner::exec(dlg.get());
}

void DocumentEditor::checkVatNumber(const QString &field) {
    auto dlg = std::make_unique<TfrmPartitaIva>(this);
    FormBinder::setNamedText(dlg.get(), QStringLiteral("txtPartitaIva"), Text::trim(text(field)));
    DialogRunner::exec(dlg.get());
}

void DocumentEditor::impMagClick(int row) {
    auto dlg = std::make_unique<TfrmImportaMagazzino>(this);
    FormBinder::setNamedText(dlg.get(), QStringLiteral("lblMemory"),
                             m_variant.rowWordPrefix + nn(row));
    const QString quant = Text::trim(text(QStringLiteral("txtQuant") + nn(row)));
    if (!quant.isEmpty())
        FormBinder::setNamedText(dlg.get(), QStringLiteral("txtQuant"), quant);
    DialogRunner::exec(dlg.get());
}

void DocumentEditor::impOggiClick() {
    setText(QStringLiteral("txtData"), dateToText(Clock::today()));
}

void DocumentEditor::cmdGuidaClick() {
    CardDialogs::help(this,
                      QStringLiteral("Compilazione, archiviazione e stampa dei documenti fiscali."),
                      m_variant.helpText);
}
