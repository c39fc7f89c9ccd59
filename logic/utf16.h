// Between the UTF-16 of the windows' boxes and the code points of the core.
#pragma once

#include "logic/shared.h"

#include <string>
#include <string_view>

namespace logic {

// UTF-16 <-> code points, losslessly: a valid surrogate pair becomes one code
// point; an unpaired surrogate is kept as its own value.

Text FromUtf16(std::u16string_view utf16);
std::u16string ToUtf16(TextView text);

} // namespace logic
