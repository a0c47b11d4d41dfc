/*
 * Builds the editor window for one document variant, gives access to its controls by name, turns
 * the row pages and connects the buttons to their commands. The constructor fills the header table
 * first, because buildUi creates controls from it, and the shown record last, because that takes
 * the position label from the finished window. Clicks go through runGuarded under the button's
 * name, so each failure is reported for its own command.
 */
#include "documents/editor/DocumentEditor.h"

#include "common/kit/DocumentMapping.h"
#include "common/kit/FormBinder.h"
#include "common/seams/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Control names carry a two-digit row or page, so 7 gives "07" as in txtQuant07; another width
// would break the lookups by name.
QString nn(int n) { return QString::asprintf("%02d", n); }
} // namespace

DocumentEditor::DocumentEditor(DocumentVariant variant, QWidget *parent)
    : AreaWindow(parent), m_variant(std::move(variant))
{
    setObjectName(m_variant.objectName);
    setWindowTitle(m_variant.designCaption);
    // The header table keeps bare pointers into these byte arrays, so the list is complete before
    // constData is taken and must stay unchanged as long as m_header is used.
    m_headerTexts = {m_variant.numberCaption.toUtf8(), m_variant.msgNumberMissing.toUtf8(),
                     m_variant.msgDateMissing.toUtf8()};
    m_header = headerFields(m_headerTexts.at(0).constData(), m_headerTexts.at(1).constData(),
                            m_headerTexts.at(2).constData());
    buildUi();
    m_shown = std::make_unique<ShownRecord>(ShownRecord::Window{
        this, m_variant.layout, label(QStringLiteral("lblPosizione")),
        [this] { return archivePath(); },
        [this](const Record &rec) {
            // The issuer block is kept after the load, so that the loaded document's issuer
            // becomes the state writeIssuer compares with.
            DocumentMapping::load(rec, this);
            keepIssuer();
        },
        [this] { return currentRecord(); },
        [this](const QString &command, const QString &error) { archiveFailure(command, error); },
        [](ArchiveCursor::Outcome outcome) { Msg::information(ArchiveCursor::message(outcome)); },
        [](Record &rec) { settleRecord(rec); }});
    resize(1016, 713); // its normal size fits a 1024x768 screen
    setWindowState(Qt::WindowMaximized);
}

DocumentEditor::~DocumentEditor() = default;

QLineEdit *DocumentEditor::edit(const QString &name) const
{
    // Null for an unknown name and also for another class: txtImporto01 is a label, so edit() does
    // not find it.
    return qobject_cast<QLineEdit *>(control(name));
}

QLabel *DocumentEditor::label(const QString &name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QCheckBox *DocumentEditor::check(const QString &name) const
{
    return qobject_cast<QCheckBox *>(control(name));
}

QString DocumentEditor::text(const QString &name) const
{
    return FormBinder::controlText(control(name));
}

void DocumentEditor::setText(const QString &name, const QString &text)
{
    if (QWidget *w = control(name))
        FormBinder::setControlText(w, text);
}

void DocumentEditor::showPage(int page)
{
    // A page outside 1 to 6 hides all six, and visiblePage then answers 0.
    for (int p = 1; p <= 6; ++p)
        if (QWidget *w = control(QStringLiteral("grpPage") + nn(p)))
            w->setVisible(p == page);
}

int DocumentEditor::visiblePage() const
{
    // isHidden tells the pages apart even before the window is shown, when isVisible would be
    // false for all of them.
    for (int p = 1; p <= 6; ++p)
        if (QWidget *w = control(QStringLiteral("grpPage") + nn(p)); w && !w->isHidden())
            return p;
    return 0;
}

void DocumentEditor::wireCommands()
{
    const QHash<QString, std::function<void()>> handlers{
        {"cmdNuovo", [this] { cmdNuovoClick(); }},
        {"cmdSalva", [this] { cmdSalvaClick(); }},
        {"cmdPrimo", [this] { cmdPrimoClick(); }},
        {"cmdIndietro", [this] { cmdIndietroClick(); }},
        {"cmdAvanti", [this] { cmdAvantiClick(); }},
        {"cmdUltimo", [this] { cmdUltimoClick(); }},
        {"cmdCalcola", [this] { cmdCalcolaClick(); }},
        {"cmdEsci", [this] { close(); }},
        {"cmdGuida", [this] { cmdGuidaClick(); }},
        {"btnCancDitta", [this] { btnCancDittaClick(); }},
        {"btnIvaDitta", [this] { checkVatNumber(QStringLiteral("txtIvaDitta")); }},
        {"btnIvaCliente", [this] { checkVatNumber(QStringLiteral("txtIvaCliente")); }},
        {"btnCodFiscDitta", [this] { checkTaxCode(QStringLiteral("txtCodFiscDitta")); }},
        {"btnCodFiscCliente", [this] { checkTaxCode(QStringLiteral("txtCodFiscCliente")); }},
        {"impOggi", [this] { impOggiClick(); }},
    };
    // The name and the function are captured by value because the connection outlives this call. A
    // name without a button in this variant is skipped.
    auto connectClick = [this](const QString &name, std::function<void()> run) {
        if (auto *b = qobject_cast<QAbstractButton *>(control(name)))
            connect(b, &QAbstractButton::clicked, this,
                    [this, name, run] { runGuarded(name, run); });
    };
    for (auto it = handlers.begin(); it != handlers.end(); ++it)
        connectClick(it.key(), it.value());
    for (auto it = m_variant.dialogs.begin(); it != m_variant.dialogs.end(); ++it) {
        const QString name = it.key();
        connectClick(name, [this, name] { runDialog(name); });
    }
    for (int p = 1; p <= 6; ++p) {
        const QString letter = QString(QChar(u'A' + p - 1));
        // imgIndietro_A and imgAvanti_F exist but lead nowhere.
        if (p > 1)
            connectClick(QStringLiteral("imgIndietro_") + letter, [this, p] {
                // The target page's first row takes the focus: back from page 3 gives 5 * 2 - 4,
                // row 6.
                showPage(p - 1);
                control(QStringLiteral("txtQuant") + nn(5 * (p - 1) - 4))->setFocus();
            });
        if (p < 6)
            connectClick(QStringLiteral("imgAvanti_") + letter, [this, p] {
                // Forward from page 2 gives 5 * 3 - 4, row 11; the page is turned first so the
                // edit is visible.
                showPage(p + 1);
                control(QStringLiteral("txtQuant") + nn(5 * (p + 1) - 4))->setFocus();
            });
    }
    for (int r = 1; r <= DocumentCalc::kRows; ++r)
        connectClick(QStringLiteral("impMag") + nn(r), [this, r] { impMagClick(r); });
}
