/*
 * Gives command buttons their picture and their place from a single table, looked up by
 * objectName. rank() turns a name into its index in kCommands; icon() uses the index to find the
 * picture, and ordered() uses it as the sort key. Moving a line of the table therefore moves that
 * command wherever ordered() is applied, while its picture stays the same.
 */
#include "common/CommandBar.h"

#include <QHash>
#include <QToolButton>
#include <algorithm>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside. It registers
// the pictures even when they are linked in from a static library.
static void initCommandIcons() { Q_INIT_RESOURCE(CommandIcons); }

namespace CommandBar {

namespace {

struct Command {
    const char *name;
    const char *picture;
};

// The shared order: making and keeping a record, finding, what the window adds, exporting and
// printing, help and leaving. Browse arrows close the list: cards and editors keep them apart.
const Command kCommands[] = {
    {"cmdNuovo", "document-new"},
    {"cmdSalva", "document-save"},
    {"cmdDuplica", "edit-copy"},
    {"cmdTrova", "edit-find"},
    {"cmdRicontatta", "call-start"},
    {"cmdSottoscorta", "dialog-warning"},
    {"cmdWeb", "web-browser"},
    {"cmdSospese", "appointment-soon"},
    {"cmdRiconsegnati", "appointment-soon"},
    {"cmdDaConfermare", "appointment-soon"},
    {"cmdDaEffettuare", "x-office-calendar"},
    {"cmdEffettuate", "x-office-calendar"},
    {"cmdImporta", "document-open"},
    {"cmdFile", "mail-attachment"},
    {"cmdAllega", "mail-attachment"},
    {"cmdLogo", "document-properties"},
    {"cmdNumerazione", "document-properties"},
    {"cmdRiepMensile", "x-office-calendar"},
    {"cmdRiepTrimestrale", "x-office-calendar"},
    {"cmdRiepAnnuale", "x-office-calendar"},
    {"cmdEsporta", "x-office-spreadsheet"},
    {"cmdAnteprima", "document-print-preview"},
    {"cmdStampa", "document-print"},
    {"cmdPDF", "x-office-document"},
    {"cmdGuida", "help-browser"},
    {"cmdEsci", "application-exit"},
    {"cmdPrimo", "go-first"},
    {"cmdIndietro", "go-previous"},
    {"cmdAvanti", "go-next"},
    {"cmdUltimo", "go-last"},
    {"cmdCalcola", "accessories-calculator"},
    {"btnEmail", "mail-send"},
    {"imgGuida", "help-browser"},
    {"imgEsci", "application-exit"},
};

// The position in the table, 0 for "cmdNuovo" and 1 for "cmdSalva". An unknown name gets the
// table's size, one past the last index, so it sorts behind the known ones and must not be used as
// an index.
int rank(const QString &name)
{
    const auto *at = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const Command &c) { return name == QLatin1String(c.name); });
    return int(at - std::begin(kCommands));
}

} // namespace

QIcon icon(const QString &command)
{
    // The comma expression registers the resource once, on the first call, before a path under
    // ":/icons" is used.
    static const bool loaded = (initCommandIcons(), true);
    Q_UNUSED(loaded);
    const int at = rank(command);
    if (at >= int(std::size(kCommands)))
        return {};
    return QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(kCommands[at].picture)));
}

QStringList ordered(const QStringList &names)
{
    QStringList sorted = names;
    // Unknown names share one rank, and the stable sort keeps them as given: "cmdEsci", "b", "a",
    // "cmdSalva" becomes "cmdSalva", "cmdEsci", "b", "a".
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return rank(a) < rank(b); });
    return sorted;
}

void dress(QToolButton *button, const QString &hint)
{
    // The button needs its objectName by now; without a picture it keeps its own style.
    const QIcon picture = icon(button->objectName());
    if (!picture.isNull()) {
        button->setIcon(picture);
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    button->setToolTip(hint);
    // Measured last, since picture and style change the size hint. A caption set afterwards is not
    // covered by this minimum.
    button->setMinimumWidth(button->sizeHint().width());
}

} // namespace CommandBar
