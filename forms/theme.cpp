#include "forms/theme.h"

#include <QWidget>

namespace forms {

QPalette designPalette() {
    // A light grey window and buttons, white boxes, black text: the scheme
    // Qt draws with where no desktop theme says otherwise.
    const QColor window(239, 239, 239);
    const QColor base(Qt::white);
    const QColor text(Qt::black);
    const QColor light = window.lighter(150);
    const QColor mid = window.darker(130);
    const QColor dark = window.darker(150);

    QPalette palette(text, window, light, dark, mid, text, base);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Shadow, dark.darker(135));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    QColor placeholder = text;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    // The selection and the focus frame: a clear blue on the light window,
    // white text on it.
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);

    // Dimmed controls: grey, and still legible on the window and the
    // buttons (above 3:1; the lighter grey of 190 was 1.7:1 on a button).
    const QColor dimmed(128, 128, 128);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));

    // Every role of every group counts as set, so that nothing is taken from
    // the desktop's palette, not even a role added later to Qt.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (role != QPalette::NoRole)
                palette.setBrush(group, role, palette.brush(group, role));
        }
    }
    return palette;
}

void setTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    if (!color.isValid())
        return;
    // The design's colour is for the enabled control; disabled, it is dimmed
    // as the system dims any other.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

} // namespace forms
