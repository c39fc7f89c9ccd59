// On Windows screen readers speak UI Automation, which Qt's own bridge serves
// from the same accessible interfaces: there is nothing to supplement.
#include "platform/accessibility_bus.h"

namespace accessibility {

void superviseBridge(BoxAnswers) {}

} // namespace accessibility
