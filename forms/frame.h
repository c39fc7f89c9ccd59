// A frame of the design.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

#include "forms/place.h"

#include <QFont>
#include <QString>

class QWidget;

namespace forms {

// A frame with a caption; the controls inside it are placed relative to it.
QWidget* makeFrame(QWidget* parent, const char* name, const QString& caption, Place place,
                   QFont font);

} // namespace forms
