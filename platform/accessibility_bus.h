// What Qt's AT-SPI bridge leaves out, answered on its own bus connection:
// the text at an offset by granularity (GetStringAtOffset, the call newer
// screen readers make first), the locale of every object, and an answer
// instead of a crash to a request for all properties of the application.
#pragma once

namespace accessibility {

// Watches for the bridge to come up (now or whenever a screen reader turns
// accessibility on) and puts the supplement in front of it.
void superviseBridge();

} // namespace accessibility
