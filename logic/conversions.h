// The whole conversion core, for code that uses several of its parts (its
// tests, fuzzing, benchmarks); a window includes the part it calls.
#pragma once

#include "logic/binary.h"
#include "logic/complement.h"
#include "logic/decimal.h"
#include "logic/expansion.h"
#include "logic/shared.h"
#include "logic/utf16.h"
