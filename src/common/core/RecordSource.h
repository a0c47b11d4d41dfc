#pragma once
// A window whose content is one record of its layout. The windows it opens (print, preview,
// PDF) take that record from it rather than reading its controls.
#include "common/core/Record.h"

class RecordSource
{
public:
    virtual ~RecordSource() = default;
    // The record as Save would store it now.
    virtual Record currentRecord() const = 0;
};
