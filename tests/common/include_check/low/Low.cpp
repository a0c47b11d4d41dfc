#include "low/Low.h"

#include "base/Base.h"
#include "high/High.h"
