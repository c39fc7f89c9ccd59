// The design's twips as the screen shows them: 15 twips to a pixel, rounded.
// Written apart from the forms layer's own conversion, so that a fault there
// shows up in the tests.
#pragma once

#include "forms/description.h"

#include <QRect>

namespace testing_support {

int pixels(double twips);
QRect pixels(const forms::Place& twips);

} // namespace testing_support
