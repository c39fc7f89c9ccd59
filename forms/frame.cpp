#include "forms/frame.h"

#include "forms/fonts.h"
#include "forms/scale.h"

#include <QGroupBox>
#include <QStyle>
#include <QWidget>

namespace forms {

QWidget* makeFrame(QWidget* parent, const char* name, const QString& caption, Place p, QFont font) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(twipsRect(p));
    // The title runs along the top edge, clear of the corners; where the font
    // that really draws it is wider than the design's, it is made just small
    // enough to fit.
    const int room = frame->width() - 2 * frame->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    frame->setFont(fittedFont(font, [&](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(caption) <= room;
    }));
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QWidget* makeControl(QWidget& parent, const ControlDesign& design, const FrameLook& look) {
    return makeFrame(&parent, design.name, look.caption, design.place, look.font.in(parent));
}

} // namespace forms
