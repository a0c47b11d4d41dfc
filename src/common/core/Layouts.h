#pragma once
// The record layouts of the program's archives.
#include "common/core/RecordLayout.h"

namespace Layouts {
const RecordLayout &customer();  // "Clienti.pro"
const RecordLayout &supplier();  // "Fornitori.pro"
const RecordLayout &warehouse(); // "Magazzino.pro"
const RecordLayout &document();  // yearly ".fat" and ".pre"
const RecordLayout &ddt();       // yearly ".ddt"
const RecordLayout &workSheet(); // yearly ".lav"
const RecordLayout &contract();  // "Contratti.pro"
const RecordLayout &schedule();  // yearly ".sca"
} // namespace Layouts
