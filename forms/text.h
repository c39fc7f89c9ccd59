// Between the text of a box and the code points the conversions work on.
#pragma once

#include "logic/shared.h"

#include <QString>

namespace forms {

logic::Text fromQString(const QString& text);
QString toQString(logic::TextView text);

} // namespace forms
