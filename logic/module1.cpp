/*
 * Hands every caller a reference to the same mutable Module1.
 */
#include "logic/conversions.h"

namespace logic {

Module1& SharedState() {
    // Built once, on the first call.
    static Module1 state;
    return state;
}

} // namespace logic
