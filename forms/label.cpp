#include "forms/label.h"

#include "forms/fonts.h"
#include "forms/scale.h"
#include "forms/spoken_text.h"
#include "forms/theme.h"

#include <QRegularExpression>

namespace forms {

Label::Label(QWidget* parent, const char* name, const QString& caption, Place p, QFont font,
             QColor color, Qt::Alignment alignment)
    : QLabel(caption, parent) {
    setObjectName(QLatin1String(name));
    setGeometry(twipsRect(p));
    setFont(font);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setTextColor(this, QPalette::WindowText, color);
    setAccessibleName(accessibility::spoken(caption));
    fitCaption();
}

void Label::fitCaption() {
    const auto fits = [this](const QFontMetrics& metrics) {
        const QRect area = captionRect();
        return area.contains(metrics.boundingRect(area, textFlags(), text()));
    };
    if (fits(fontMetrics()))
        return;
    // Where the font that really draws the caption is wider than the
    // design's: a caption of one word stays on one line rather than breaking
    // inside the word, and then the font is made just small enough to fit.
    static const QRegularExpression space(QStringLiteral("\\s"));
    if (!text().trimmed().contains(space)) {
        setWordWrap(false);
        if (fits(fontMetrics()))
            return;
    }
    setFont(fittedFont(font(), fits));
}

Label* makeControl(QWidget& parent, const ControlDesign& design, const LabelLook& look) {
    return new Label(&parent, design.name, look.caption, design.place, look.font.in(parent),
                     look.color, look.alignment);
}

} // namespace forms
