#pragma once
// The modal dialogs a card opens: each is created for one use, filled by control name, shown
// modally through the one DialogRunner and freed. Tests replace the modal run with a recorder
// (here one that also receives the texts the dialog was handed).
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

namespace CardDialogs {

// Control name and text handed to a dialog before it is shown.
using Texts = QList<QPair<QString, QString>>;
// Runs a filled dialog; the default shows it modally.
using Runner = std::function<void(QDialog &dialog, const Texts &texts)>;

void setRunner(Runner runner); // an empty runner restores exec(); see DialogRunner
void run(QDialog &dialog, const Texts &texts);
// Writes the texts into the dialog's controls of those names (missing controls are skipped)
// and runs it.
void fillAndRun(QDialog &dialog, const Texts &texts);

template <class Dialog> void open(QWidget *owner, const Texts &texts = {})
{
    std::unique_ptr<Dialog> dialog(new Dialog(owner));
    fillAndRun(*dialog, texts);
}

// The tax-code check: an empty text or one with any character but 0-9 goes to the tax-code
// dialog, digits only to the VAT-number dialog (a firm's tax code is its VAT number).
void taxCodeCheck(QWidget *owner, const QString &text);
void vatNumberCheck(QWidget *owner, const QString &text);
void cardNumberCheck(QWidget *owner, const QString &text);
void ibanCheck(QWidget *owner, const QString &text);
// The attachment dialog with the caller's word and its six attachment texts.
void attachments(QWidget *owner, const QString &callerWord, const Texts &current);
// The help window with a title and its text: the one way every window opens its help.
void help(QWidget *owner, const QString &title, const QString &text);

} // namespace CardDialogs
