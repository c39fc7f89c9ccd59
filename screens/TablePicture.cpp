#include "screens/TablePicture.h"

#include "forms/fonts.h"
#include "forms/scale.h"
#include "forms/text.h"
#include "logic/shared.h"
#include "screens/table_accessible.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace screens {

namespace {

// The heads of the table's columns.
const QString kBinaryHead = QStringLiteral(u"ΔΥΑΔΙΚΟΣ");
const QString kDecimalHead = QStringLiteral(u"ΔΕΚΑΔΙΚΟΣ");
const QString kHexHead = QStringLiteral(u"ΔΕΚΑΕΞΑΔΙΚΟΣ");

const QColor kHeadColor(255, 0, 0);

// The grid line before cell `index` of `cells` equal cells across `extent`
// pixels; line `cells` is the last pixel of the picture.
int gridLine(int index, int cells, int extent) {
    return static_cast<int>(std::lround(double(index) * (extent - 1) / cells));
}

int columnLine(int index) {
    return gridLine(index, TablePicture::kColumns, TablePicture::kWidth);
}
int rowLine(int index) {
    return gridLine(index, TablePicture::kRows, TablePicture::kHeight);
}

QString fourBinaryDigits(unsigned value) {
    QString digits;
    for (int bit = 3; bit >= 0; --bit)
        digits += QLatin1Char(((value >> bit) & 1u) != 0 ? '1' : '0');
    return digits;
}

// The largest size, in pixels, at which every head fits its cell with a
// little room on either side and the text fits the height of a row.
QFont fittingFont() {
    int narrowest = TablePicture::kWidth;
    for (int c = 0; c < TablePicture::kColumns; ++c)
        narrowest = std::min(narrowest, TablePicture::cellRect(0, c).width());
    int lowest = TablePicture::kHeight;
    for (int r = 0; r < TablePicture::kRows; ++r)
        lowest = std::min(lowest, TablePicture::cellRect(r, 0).height());

    constexpr int kRoom = 3; // pixels kept free at either end of a head
    QFont font = forms::designFont(8.25);
    for (int size = 13; size > 6; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = metrics.height() <= lowest;
        for (int c = 0; c < TablePicture::kColumns && fits; ++c)
            fits = metrics.horizontalAdvance(TablePicture::cellText(0, c)) + 2 * kRoom <= narrowest;
        if (fits)
            break;
    }
    return font;
}

} // namespace

TablePicture::TablePicture(QWidget* parent)
    : QWidget(parent)
    , font_(fittingFont()) {
    installTableAccessibility();
    setObjectName(QStringLiteral("Table"));
    // At the design's scale, within the frame around it; drawn to fit.
    QSize size(forms::scaledPixels(kWidth), forms::scaledPixels(kHeight));
    if (parent)
        size = size.boundedTo(parent->contentsRect().size());
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by the keyboard only; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void TablePicture::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        moveTo(row_ - 1, column_);
        break;
    case Qt::Key_Down:
        moveTo(row_ + 1, column_);
        break;
    case Qt::Key_Left:
        moveTo(row_, column_ - 1);
        break;
    case Qt::Key_Right:
        moveTo(row_, column_ + 1);
        break;
    case Qt::Key_Home:
        moveTo(event->modifiers() & Qt::ControlModifier ? 1 : row_, 0);
        break;
    case Qt::Key_End:
        moveTo(event->modifiers() & Qt::ControlModifier ? kRows - 1 : row_, kColumns - 1);
        break;
    case Qt::Key_PageUp:
        moveTo(1, column_);
        break;
    case Qt::Key_PageDown:
        moveTo(kRows - 1, column_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TablePicture::moveTo(int row, int column) {
    // The values' rows only: the heads are read with each cell.
    row = std::clamp(row, 1, kRows - 1);
    column = std::clamp(column, 0, kColumns - 1);
    if (row == row_ && column == column_)
        return;
    row_ = row;
    column_ = column;
    cellFocused(this);
}

QString TablePicture::cellText(int row, int column) {
    if (row == 0) {
        switch (column) {
        case 0:
            return kDecimalHead;
        case 1:
            return kHexHead;
        default:
            return kBinaryHead;
        }
    }
    const unsigned value = static_cast<unsigned>(row - 1);
    switch (column) {
    case 0:
        return QString::number(value);
    case 1:
        return forms::toQString(logic::HexText(value));
    default:
        return fourBinaryDigits(value);
    }
}

QRect TablePicture::cellRect(int row, int column) {
    const int left = columnLine(column) + 1;
    const int top = rowLine(row) + 1;
    return QRect(QPoint(left, top), QPoint(columnLine(column + 1) - 1, rowLine(row + 1) - 1));
}

QRect TablePicture::shownCellRect(int row, int column) const {
    const QRect design = cellRect(row, column);
    const double sx = width() / double(kWidth);
    const double sy = height() / double(kHeight);
    const QPoint from(int(std::floor(design.left() * sx)), int(std::floor(design.top() * sy)));
    const QPoint to(int(std::floor((design.right() + 1) * sx)) - 1,
                    int(std::floor((design.bottom() + 1) * sy)) - 1);
    return QRect(from, to);
}

void TablePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Drawn at the design's size, scaled to the box the window gives it.
    painter.scale(width() / double(kWidth), height() / double(kHeight));

    // One-pixel lines as filled rectangles: they cover whole pixels at any
    // device pixel ratio.
    for (int r = 0; r <= kRows; ++r)
        painter.fillRect(QRectF(0, rowLine(r), kWidth, 1), Qt::black);
    for (int c = 0; c <= kColumns; ++c)
        painter.fillRect(QRectF(columnLine(c), 0, 1, kHeight), Qt::black);

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font_);
    for (int r = 0; r < kRows; ++r) {
        painter.setPen(r == 0 ? kHeadColor : QColor(Qt::black));
        for (int c = 0; c < kColumns; ++c)
            painter.drawText(cellRect(r, c), Qt::AlignCenter, cellText(r, c));
    }
}

} // namespace screens
