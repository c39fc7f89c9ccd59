/*
 * Each function goes through path() to turn a name into a resource path, where Qt finds the SVG.
 */
#include "pictures/pictures.h"

#include <QSvgRenderer>

namespace pictures {

QString path(const QString& name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QIcon icon(const QString& name) {
    return QIcon(path(name));
}

QSize naturalSize(const QString& name) {
    QSvgRenderer renderer(path(name));
    return renderer.defaultSize();
}

} // namespace pictures
