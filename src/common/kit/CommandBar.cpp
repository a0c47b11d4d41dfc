#include "common/kit/CommandBar.h"

#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

static void initCommandIcons() { Q_INIT_RESOURCE(CommandIcons); }

namespace CommandBar {

namespace {

struct Command {
    const char *name;
    const char *picture;
    const char *key = nullptr;
};

// The shared order and keys: making and keeping a record, finding, what the window adds, exporting
// and printing, help and leaving. Browse arrows close the list: cards and editors keep them apart.
const Command kCommands[] = {
    {"cmdNuovo", "document-new", "Ctrl+N"},
    {"cmdSalva", "document-save", "Ctrl+S"},
    {"cmdDuplica", "edit-copy"},
    {"cmdTrova", "edit-find", "Ctrl+F"},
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
    {"cmdStampa", "document-print", "Ctrl+P"},
    {"cmdPDF", "x-office-document"},
    {"cmdGuida", "help-browser", "F1"},
    {"cmdEsci", "application-exit"},
    {"cmdPrimo", "go-first", "Alt+Home"},
    {"cmdIndietro", "go-previous", "Alt+Left"},
    {"cmdAvanti", "go-next", "Alt+Right"},
    {"cmdUltimo", "go-last", "Alt+End"},
    {"cmdCalcola", "accessories-calculator"},
    {"btnEmail", "mail-send"},
    {"imgGuida", "help-browser"},
    {"imgEsci", "application-exit"},
};

int rank(const QString &name)
{
    const auto *at = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const Command &c) { return name == QLatin1String(c.name); });
    return int(at - std::begin(kCommands));
}

} // namespace

QIcon icon(const QString &command)
{
    static const bool loaded = (initCommandIcons(), true);
    Q_UNUSED(loaded);
    const int at = rank(command);
    if (at >= int(std::size(kCommands)))
        return {};
    // Every command picture is a PNG: read as such, without asking each image plugin whether it
    // knows the file, which loads every plugin (and its libraries) before the login's first paint.
    QImageReader reader(QStringLiteral(":/icons/%1.png").arg(QLatin1String(kCommands[at].picture)),
                        "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QStringList ordered(const QStringList &names)
{
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return rank(a) < rank(b); });
    return sorted;
}

QKeySequence shortcut(const QString &command)
{
    const int at = rank(command);
    if (at >= int(std::size(kCommands)) || !kCommands[at].key)
        return {};
    return QKeySequence(QString::fromLatin1(kCommands[at].key), QKeySequence::PortableText);
}

QString hint(const QString &command, const QString &text)
{
    const QKeySequence key = shortcut(command);
    if (key.isEmpty())
        return text;
    const QString name = key.toString(QKeySequence::PortableText);
    return text.isEmpty() ? name : text + QStringLiteral(" (") + name + u')';
}

QString dress(QToolButton *button, const QString &text)
{
    const QIcon picture = icon(button->objectName());
    if (!picture.isNull()) {
        button->setIcon(picture);
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    const QString named = hint(button->objectName(), text);
    button->setToolTip(named);
    button->setMinimumWidth(button->sizeHint().width());
    if (const QKeySequence key = shortcut(button->objectName()); !key.isEmpty()) {
        // Active while the button shows in the active window: a hidden or disabled command
        // is not run by its key either.
        auto *press = new QShortcut(key, button);
        QObject::connect(press, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
    return named;
}

} // namespace CommandBar
