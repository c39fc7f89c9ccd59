// Fonts on machines that lack the one the windows ask for.
//
// The windows ask for Liberation Sans in place of the design's font; where it
// is missing another sans-serif with Greek letters stands in, and where none
// has them the Greek texts cannot be drawn at all. Captions are laid out in
// the font that really draws them, so that a wider stand-in clips none.
#pragma once

#include "forms/design_font.h"

#include <QFont>
#include <QString>

#include <functional>

class QFontMetrics;

namespace forms {

// The design's font "MS Sans Serif" at a point size of the design, in pixels
// at the design's scale; a Greek-capable sans-serif stands in where it is
// missing.
QFont designFont(double points, bool bold = true, bool underline = false);

// The family that really draws designFont() on this machine.
QString standInFamily();

// Tells Qt which families stand in for the design's font. Safe to call more
// than once.
void registerStandIns();

// Says once on standard error, with what to do about it (on Debian the
// package to install), when no font on this machine has Greek letters.
void reportMissingGreekFont();

// `font` as it is when `fits` holds for it; otherwise the same font at the
// largest smaller pixel size, no less than three quarters of its own, for
// which it holds (the smallest of those when none does).
QFont fittedFont(QFont font, const std::function<bool(const QFontMetrics&)>& fits);

} // namespace forms
