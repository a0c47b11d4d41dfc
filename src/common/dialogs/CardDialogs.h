#pragma once
// The modal dialogs a card opens: each is created for one use with what it needs as constructor
// arguments, shown modally through the one DialogRunner and freed. Tests replace the modal run
// with a recorder (here one that also receives what the dialog was handed, named by the control
// of the dialog that shows it).
#include "common/dialogs/TfrmAllegaCartella.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace CardDialogs {

// What a dialog was handed at construction, each text named by the dialog's control that
// shows it: a record for a test runner, never written by name.
using Texts = QList<QPair<QString, QString>>;
// Runs a dialog; the default shows it modally.
using Runner = std::function<void(QDialog &dialog, const Texts &handed)>;

void setRunner(Runner runner); // an empty runner restores exec(); see DialogRunner
void run(QDialog &dialog, const Texts &handed = {});

// Makes a Dialog(owner, args...), runs it and frees it.
template <class Dialog, class... Args> void open(QWidget *owner, Args &&...args)
{
    std::unique_ptr<Dialog> dialog(new Dialog(owner, std::forward<Args>(args)...));
    run(*dialog);
}

// The tax-code check: an empty text or one with any character but 0-9 goes to the tax-code
// dialog, digits only to the VAT-number dialog (a firm's tax code is its VAT number).
void taxCodeCheck(QWidget *owner, const QString &text);
void vatNumberCheck(QWidget *owner, const QString &text);
void cardNumberCheck(QWidget *owner, const QString &text);
void ibanCheck(QWidget *owner, const QString &text);
// The attachment dialog with the caller's word and its three attachments: what "Applica e
// chiudi" accepted, or nothing.
std::optional<Attachments> attachments(QWidget *owner, const QString &callerWord,
                                       const Attachments &current);
// The help window with a title and its text: the one way every window opens its help.
void help(QWidget *owner, const QString &title, const QString &text);

} // namespace CardDialogs
