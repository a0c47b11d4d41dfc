#pragma once
// The customer card: the archive "Clienti.pro" of customers and their installations, one card
// per installation, with the maintenance due date and the reminder e-mail.
#include "common/windows/CardWindow.h"

#include <QUrl>

class TfrmClienti : public CardWindow
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdRicontattaClick();
    void btnScadenzarioClick();
    void cmdEsportaClick();
    void btnInviaAvvisoClick();

    // The reminder e-mail link of a customer: address, subject and body.
    static QUrl reminderLink(const QString &address, const QString &customer, const QString &make,
                             const QString &serial, const QString &due);
    static const QString kReminderSubject;
    static QString reminderBody(const QString &customer, const QString &make, const QString &serial,
                                const QString &due);

protected:
    bool checkSave() override;
};
