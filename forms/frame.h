// A frame of the design.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

#include "forms/declared.h"
#include "forms/design_font.h"
#include "forms/place.h"

#include <QFont>
#include <QString>

class QWidget;

namespace forms {

// A frame with a caption; the controls inside it are placed relative to it.
QWidget* makeFrame(QWidget* parent, const char* name, const QString& caption, Place place,
                   QFont font);

// A frame as a window declares it (forms/declared.h); what stands in it is
// declared after it, naming it as its parent.
struct FrameLook {
    static constexpr Kind kKind = Kind::Frame;
    QString caption{};
    DesignFont font{};
};
QWidget* makeControl(QWidget& parent, const ControlDesign& design, const FrameLook& look);
using FrameControl = Declared<QWidget, FrameLook>;

} // namespace forms
