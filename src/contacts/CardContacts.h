#pragma once
// The parts the customer and the supplier card share: their command bar and their block of
// contact, identity and payment fields.
#include "common/windows/CardWindow.h"

namespace CardContacts {
// The command bar; only the call-back list's hint names the archive.
QVector<CardCommand> commands(const char *callBackHint);
// Telephones, fax and e-mail on one row, the identity and payment numbers on the next, each
// number with its check button.
QVector<CardField> contactFields(int row);
} // namespace CardContacts
