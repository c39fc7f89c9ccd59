// On Windows there is one window system and it is always there: nothing to
// settle before Qt starts.
#include "platform/startup.h"

namespace startup {

std::optional<int> prepare(int, char**, std::string& choice) {
    choice = "windows";
    return std::nullopt;
}

} // namespace startup
