// A label of the design.
// Every control carries its design name as its object name, and stands at a
// Place of the design (forms/description.h).
#pragma once

#include "forms/declared.h"
#include "forms/design_font.h"
#include "forms/place.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

namespace forms {

// A label: wraps its caption as a label does, and fits it to the font that
// really draws it.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const char* name, const QString& caption, Place place, QFont font,
          QColor color = {}, Qt::Alignment alignment = Qt::AlignLeft);
    // Where the caption is drawn, and the flags it is laid out with.
    QRect captionRect() const { return contentsRect(); }
    int textFlags() const { return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0); }

private:
    void fitCaption();
};

// A label as a window declares it (forms/declared.h).
struct LabelLook {
    static constexpr Kind kKind = Kind::Label;
    QString caption{};
    DesignFont font{};
    QColor color{}; // of the caption; invalid: the system's
    Qt::Alignment alignment = Qt::AlignLeft;
};
Label* makeControl(QWidget& parent, const ControlDesign& design, const LabelLook& look);
using LabelControl = Declared<Label, LabelLook>;

} // namespace forms
