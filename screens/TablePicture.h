// The table of the sixteen 4-bit groups on the first method screen: the three
// column heads in red, then one row for each value 0 to 15 in decimal, in
// hexadecimal and in four binary digits, black on white inside a black grid.
// Drawn by code at its natural size, so it stays sharp at any pixel ratio.
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace screens {

class TablePicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 318;
    static constexpr int kHeight = 314;
    static constexpr int kColumns = 3;
    static constexpr int kRows = 17; // the heads and the values 0 to 15

    explicit TablePicture(QWidget* parent = nullptr);

    // Row 0 holds the heads, row r from 1 to 16 the value r - 1; columns are
    // decimal, hexadecimal and binary.
    static QString cellText(int row, int column);

    // The inside of a cell, between its grid lines, at the design's size.
    static QRect cellRect(int row, int column);
    // The same cell where it is drawn, the table scaled to its box.
    QRect shownCellRect(int row, int column) const;

    // One font for every cell: the largest at which each head fits its cell.
    const QFont& cellFont() const { return font_; }

    QSize sizeHint() const override { return {kWidth, kHeight}; }

    // For a listener, the table takes the keyboard (nothing on it shows it)
    // and the arrow keys move from cell to cell; the cell the keys are on.
    int currentRow() const { return row_; }
    int currentColumn() const { return column_; }

    // The rows of the values whose 4-bit groups the number is made of, which
    // a listener hears marked.
    void setMarkedRows(const QList<int>& rows) { marked_ = rows; }
    bool isMarked(int row) const { return marked_.contains(row); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveTo(int row, int column);

    QFont font_;
    int row_ = 1;
    int column_ = 0;
    QList<int> marked_;
};

} // namespace screens
