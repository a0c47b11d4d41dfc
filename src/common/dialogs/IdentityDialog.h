#pragma once
// What the four identity-check dialogs share: the instruction label, one edit with its key
// rules, "Controlla" and "Chiudi", and the verdict box that closes the dialog or sends the user
// back to the edit.
//
// How a caller hands its value over: it makes the dialog with the field's trimmed text (also
// when empty), runs it and frees it, for example
//     TfrmCodFisc dlg(this, Text::trim(txtCodFisc->text()));
// The edits are `txtCodFisc`, `txtPartitaIva`, `txtNumero` (card) and `txtIban`. Nothing is
// read back. A longer text than the edit takes from the keyboard is kept whole, so the length
// check sees what the caller holds.
#include "common/core/IdentityChecks.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class IdentityDialog : public QDialog
{
    Q_OBJECT
public:
    struct Setup {
        QString caption;
        QString instruction;
        QString editName;
        int maxLength = 0;
        bool digitKeysOnly = false;  // digits, Backspace, Delete, arrows and Enter
        bool upperOnRelease = false; // trimmed A-Z upper case after each key release
        QString value;               // the caller's text, shown in the edit
    };

public slots:
    void btnControllaClick();
    void btnChiudiClick();

protected:
    IdentityDialog(const Setup &setup, QWidget *parent);
    // The verdict of the edit's text.
    virtual CheckVerdict verdict(const QString &text) const = 0;

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterKeyPress(QKeyEvent *key);
    void upperCaseEdit();

    Setup m_setup;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_controlla = nullptr;
};
