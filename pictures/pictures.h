// The program's drawings, by name. Every picture is a vector drawing in the
// resources, so it stays sharp at any device pixel ratio.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace pictures {

// Resource path of a drawing, e.g. path("sarvon-convert") == ":/pictures/sarvon-convert.svg".
QString path(const QString& name);

// The drawing as an icon that renders crisply at every size and scale.
QIcon icon(const QString& name);

// The drawing's natural size in device-independent pixels (its viewBox).
QSize naturalSize(const QString& name);

} // namespace pictures
