#pragma once
// A document on screen for the print tests: the texts a filled invoice or quote editor shows,
// and the report page filled from the record such an editor stores.
#include "common/kit/DocumentMapping.h"
#include "common/kit/FormBinder.h"
#include "common/report/ReportLogo.h"
#include "common/report/ReportPreparer.h"
#include "documents/printing/DocumentReport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Control name -> text, for every control the report reads.
inline QMap<QString, QString> sampleDocument()
{
    QMap<QString, QString> v{
        {"txtNumFatt", "12"},
        {"txtData", "05/12/2026"},
        {"txtDitta", "Idraulica Bianchi S.r.l."},
        {"txtViaDitta", "Via Roma, 10"},
        {"txtCapDitta", "20100"},
        {"txtCittaDitta", "Milano"},
        {"txtProvDitta", "MI"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "BNCMRA70A01F205X"},
        {"txtLibero01", "Tel. 02 1234567"},
        {"txtLibero02", "assistenza@bianchi.example"},
        {"txtCliente", "Verdi Giuseppe"},
        {"txtViaCliente", "Corso Italia, 5"},
        {"txtCapCliente", "10121"},
        {"txtCittaCliente", "Torino"},
        {"txtProvCliente", "TO"},
        {"txtIvaCliente", "09876543210"},
        {"txtCodFiscCliente", "VRDGPP60B02L219Y"},
        {"txtRiferimenti", "Ordine del 01/12/2026"},
        {"txtPagamento", "Bonifico 30 gg"},
        {"txtBanca", "Banca Popolare"},
        {"txtIban", "IT60X0542811101000000123456"},
        {"memVeicolo", "Sede del cliente"},
        {"memMarca", "Mittente"},
        {"memColore", "Scatole"},
        {"memImmatricolazione", "Franco"},
        {"memAlimentazione", "Vendita"},
        {"memTarga", "3"},
        {"txtPercIva", "22"},
        {"txtNote", "Consegna al piano terra"},
    };
    for (int r = 1; r <= DocumentReport::kRows; ++r) {
        const QString n = QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
        v["txtQuant" + n] = QString::number(r);
        v["txtCodice" + n] = "ART" + n;
        v["txtDesc" + n] = QStringLiteral("Articolo di prova n. %1").arg(r);
        v["txtPrezzo" + n] = QStringLiteral("%1,50").arg(r + 10);
        v["txtPercSconto" + n] = QString::number(r % 3 * 5);
        v["txtImporto" + n] =
            QStringLiteral("%1,%2").arg(r * (r + 10)).arg(r % 10 * 10, 2, 10, QChar(u'0'));
    }
    v["txtTotImponibile"] = "10695,00";
    v["txtTotImposta"] = "2352,90";
    v["txtTotIva"] = "13047,90";
    v["txtTotEsente"] = "0,00";
    v["txtTotFattura"] = "13047,90";
    return v;
}

// Writes the texts into the editor, adding an edit for any control the window lacks. Amounts
// and totals go last, after the row edits they depend on.
inline void showOnEditor(QWidget *editor, const QMap<QString, QString> &values)
{
    auto put = [&](const QString &name, const QString &text) {
        if (!editor->findChild<QWidget *>(name)) {
            auto *e = new QLineEdit(editor);
            e->setObjectName(name);
            e->hide();
        }
        FormBinder::setNamedText(editor, name, text);
    };
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!it.key().startsWith("txtImporto") && !it.key().startsWith("txtTot"))
            put(it.key(), it.value());
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().startsWith("txtImporto") || it.key().startsWith("txtTot"))
            put(it.key(), it.value());
}

// Clicks the push button `button` of a print window.
inline void clickButton(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// The text of a print window's label, or "<missing>".
inline QString labelText(QWidget *w, const QString &name)
{
    auto *l = w->findChild<QLabel *>(name);
    return l ? l->text() : QStringLiteral("<missing>");
}

struct FilledReport {
    QWidget editor;
    PreparedPage page;
};

// The one page of the kind's report filled from the record an editor showing `values` stores.
inline std::unique_ptr<FilledReport> filled(const QMap<QString, QString> &values,
                                            const DocumentReportKind &kind,
                                            ReportTarget output = ReportTarget::Print,
                                            const QImage &logo = ReportLogo::defaultPicture())
{
    auto f = std::make_unique<FilledReport>();
    showOnEditor(&f->editor, values);
    ReportDefinition def = DocumentReport::definition(kind, output);
    DocumentReport::fill(
        def, kind, DocumentMapping::store(&f->editor, DocumentReport::recordLayout(kind)), logo);
    const PreparedReport r = ReportPreparer::prepare(def);
    EXPECT_EQ(r.pages.size(), 1);
    EXPECT_EQ(r.name, kind.reportName);
    f->page = r.pages.value(0);
    return f;
}

// An object of a prepared page; a missing one fails the test.
inline const PreparedItem &item(const PreparedPage &page, const QString &name)
{
    const PreparedItem *i = page.find(name);
    if (!i) {
        ADD_FAILURE() << "missing " << name.toStdString();
        static PreparedItem none;
        return none;
    }
    return *i;
}
