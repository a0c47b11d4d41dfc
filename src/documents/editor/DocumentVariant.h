#pragma once
// What differs between the invoice, quote and transport-document editors: texts, settings
// section, caller words, archive layout and the windows their commands open.
#include "common/core/Record.h"
#include "common/core/RecordLayout.h"
#include "common/core/YearArchive.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

class ChosenRecordTarget;
class QDialog;
class QWidget;

// What the editor hands the window one of its commands opens.
struct DialogCaller {
    QWidget *owner = nullptr;             // the editor, owner of the window
    ChosenRecordTarget *editor = nullptr; // the editor, which shows a document chosen in a list
    YearArchive archive;                  // the editor's year archive
    std::function<Record()> document;     // the document as the editor shows it now
};

// A command that opens another window: created with the editor as owner and with what it
// needs from the editor as values (its year archive, its document, its caller word), run,
// freed. A window that gives something back hands it to the editor, which places it in its
// own controls.
struct DialogCommand {
    std::function<QDialog *(const DialogCaller &caller)> create;
    QString caption; // window caption set by the caller when not empty

    // The command that opens a new D, made with what its constructor takes.
    template <class D> static DialogCommand of(QString word = {}, QString caption = {})
    {
        return {[word = std::move(word)](const DialogCaller &c) -> QDialog * {
                    if constexpr (std::is_constructible_v<D, YearArchive, ChosenRecordTarget *,
                                                          QWidget *>)
                        return new D(c.archive, c.editor, c.owner); // the lists of the year
                    else if constexpr (std::is_constructible_v<D, Record, QWidget *>)
                        return new D(c.document(), c.owner); // print, preview and PDF
                    else if constexpr (std::is_constructible_v<D, YearArchive, QWidget *>)
                        return new D(c.archive, c.owner); // the exports of the year
                    else if constexpr (std::is_constructible_v<D, QWidget *, QString>)
                        return new D(c.owner, word); // the numbering of the editor's kind
                    else
                        return new D(c.owner);
                },
                std::move(caption)};
    }
};

struct DocumentVariant {
    QString objectName;       // "frmFatture"
    QString designCaption;    // caption until a year chooser sets its own
    QString callerWord;       // "fatture": word handed to the numbering dialog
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
};
