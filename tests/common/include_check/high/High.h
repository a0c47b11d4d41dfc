#pragma once
#include "base/Base.h"
#include "low/Low.h"
