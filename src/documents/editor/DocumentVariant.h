#pragma once
// What differs between the invoice, quote and transport-document editors: texts, settings
// section, caller words, archive layout and the windows their commands open.
#include "common/RecordLayout.h"
#include "common/YearArchive.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

class QDialog;
class QWidget;

// A command that opens another window: created with the editor as owner, filled, run, freed.
struct DialogCommand {
    std::function<QDialog *(QWidget *owner, const YearArchive &archive)> create;
    QString memoryWord; // written into the window's lblMemory when not empty
    QString caption;    // window caption set by the caller when not empty
    // Controls of the window filled from the editor's, trimmed: {window control, editor control}.
    QList<QPair<QString, QString>> copies;

    // The command that opens a new D.
    template <class D>
    static DialogCommand of(QString word = {}, QString caption = {},
                            QList<QPair<QString, QString>> copies = {})
    {
        return {[](QWidget *owner, const YearArchive &archive) -> QDialog * {
                    if constexpr (std::is_constructible_v<D, YearArchive, QWidget *>)
                        return new D(archive, owner); // the lists and exports of the year
                    else
                        return new D(owner);
                },
                std::move(word), std::move(caption), std::move(copies)};
    }
};

struct DocumentVariant {
    QString objectName;       // "frmFatture"
    QString designCaption;    // caption until a year chooser sets its own
    QString callerWord;       // "fatture": word handed to pickers and dialogs
    QString numberingSection; // settings section read by New
    const RecordLayout *layout = nullptr;

    QString numberCaption; // "Fattura n."
    QString totalCaption;  // "TOTALE FATTURA:"
    QString flagCaption;   // caption of chkSaldata
    QString flagHint;      // hint of chkSaldata
    // The customer panel's push button that opens the transport-data dialog.
    QString transportCommand = QStringLiteral("cmdDatiComputer");
    QString transportCaption = QStringLiteral("Altre informazioni");
    QString msgNumberMissing;
    QString msgDateMissing;
    QString helpText;

    // The command bar, left to right ("lblPosizione" places the position label).
    QStringList commandBar;
    // Hint of every command and header button by control name.
    QHash<QString, QString> hints;
    // Commands that open a window, by control name.
    QHash<QString, DialogCommand> dialogs;

    // Hints every editor shares: leaving, help, calculation, the issuer's and customer's
    // buttons, today's date and the page arrows.
    static QHash<QString, QString> sharedHints();
    // What a transport dialog receives: each hidden transport label of the layout into the
    // dialog's edit of the same name with "txt" for "mem".
    static QList<QPair<QString, QString>> transportCopies(const RecordLayout &layout);
};
