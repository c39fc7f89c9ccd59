/*
 * Presents the table picture to screen readers through Qt's accessibility interfaces. Qt asks
 * factory() for an interface to a TablePicture, and the resulting TableAccessible makes a
 * CellAccessible the first time that cell is asked for. The cells keep no text of their own: they
 * read it, with the focus and the marks, from the picture. Two row counts meet here: the picture
 * counts the heads as row 0, while the table interface starts at the first group, so a step
 * between them adds or takes 1. cellFocused() reports a move of the current cell.
 */
#include "screens/table_accessible.h"

#include "forms/spoken_text.h"
#include "forms/text.h"
#include "logic/spoken.h"
#include "screens/TablePicture.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>

namespace screens {

namespace {

// ---------------------------------------------------------------------------
// The table of the sixteen 4-bit groups: a table with a row for each group
// and a head for each column, and, for a reader that reads it at once, the
// rows in order as its description.

class TableAccessible;

// A cell as a listener hears it: the binary column digit by digit.
QString spokenCell(int row, int column) {
    const QString text = TablePicture::cellText(row, column);
    if (row == 0 || column == 0)
        return accessibility::spoken(text);
    // Below the heads, column 2 is spoken as a binary number and the columns other than 0 and 2 as
    // hexadecimal.
    return forms::toQString(
        logic::SpokenNumber(forms::fromQString(text),
                            column == 2 ? logic::Numeral::Binary : logic::Numeral::Hexadecimal));
}

// One cell, of the heads or of a group. Row and column are the picture's, row 0 being the heads;
// table_ is a bare pointer back to the table, which removes its cells before it goes.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(TableAccessible* table, int row, int column)
        : table_(table)
        , row_(row)
        , column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spokenCell(row_, column_);
        // Only a marked group's cells get a description. The object is checked first, since it is
        // null once the widget is gone.
        if (t == QAccessible::Description && row_ > 0 && table()->object() &&
            static_cast<TablePicture*>(table()->object())->isMarked(row_))
            return QStringLiteral(u"ΤΕΤΡΑΔΑ ΤΟΥ ΑΡΙΘΜΟΥ");
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (row_ > 0) {
            const auto* picture = static_cast<TablePicture*>(table()->object());
            s.focusable = true;
            s.focused = picture && picture->hasFocus() && picture->currentRow() == row_ &&
                        picture->currentColumn() == column_;
        }
        return s;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The cast matters: with two base classes the table-cell part lies at another address than the
    // object, and the caller gets only a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // The table's rows are the sixteen groups; the heads stand above them.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    // Counts without the heads: picture row 1 is row 0 here, the number that cellAt() takes.
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TableAccessible* table_;
    int row_;
    int column_;
};

// The table itself: a widget's interface with the table interface added. childCount() and child()
// cover the heads as well, while rowCount() and cellAt() cover the groups only.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    static constexpr int kColumns = TablePicture::kColumns;
    static constexpr int kCells = TablePicture::kRows * kColumns;

    explicit TableAccessible(TablePicture* table)
        : QAccessibleWidget(table, QAccessible::Table) {}
    // Qt's registry holds the cells by id, and with no QObject behind them they do not go with the
    // widget. They are removed here, since each points back to this table. An id of 0 is a cell
    // never asked for.
    ~TableAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The description pairs each value with its column's head: head, space, value, with commas
    // between the cells and a full stop after each row.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            QStringList rows;
            for (int r = 1; r < TablePicture::kRows; ++r) {
                QStringList cells;
                for (int c = 0; c < kColumns; ++c)
                    cells << spokenCell(0, c) + QLatin1Char(' ') + spokenCell(r, c);
                rows << cells.join(QStringLiteral(", "));
            }
            return rows.join(QStringLiteral(". ")) + QLatin1Char('.');
        }
        return accessibility::spoken(QAccessibleWidget::text(t));
    }

    // The heads first, then the rows in order, each from left to right.
    int childCount() const override { return kCells; }
    // The index runs through the picture's cells row by row: index / kColumns is the row and index
    // % kColumns the column, so index kColumns is the first cell of the first group. A cell is
    // made once, and its id is kept so that later calls give the same interface.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kCells)
            return nullptr;
        auto& id = ids_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(
                const_cast<TableAccessible*>(this), index / kColumns, index % kColumns));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kCells; ++i)
            if (ids_[std::size_t(i)] &&
                QAccessible::accessibleInterface(ids_[std::size_t(i)]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns)
            return nullptr;
        // One row is added to step over the heads: cellAt(0, 2) is child kColumns + 2, the third
        // cell of the first group.
        return child((row + 1) * kColumns + column);
    }
    // The cell the table's keys are on, while the table has the focus.
    QAccessibleInterface* focusChild() const override {
        const auto* picture = static_cast<const TablePicture*>(widget());
        return picture->hasFocus() ? cellAt(picture->currentRow() - 1, picture->currentColumn())
                                   : nullptr;
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return TablePicture::cellText(0, column);
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return TablePicture::kRows - 1; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Takes the picture's row, heads included. Accessibility wants screen coordinates, so the
    // corner is mapped; the size stays as it is.
    QRect cellRect(int row, int column) const {
        const QRect local = static_cast<const TablePicture*>(widget())->shownCellRect(row, column);
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }

private:
    mutable std::array<QAccessible::Id, kCells> ids_{};
};

bool CellAccessible::isValid() const {
    return table_->isValid();
}
QWindow* CellAccessible::window() const {
    return table_->window();
}
QAccessibleInterface* CellAccessible::parent() const {
    return table_;
}
QRect CellAccessible::rect() const {
    return table_->cellRect(row_, column_);
}
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    if (row_ == 0)
        return {};
    // The first kColumns children are the heads, so the column number is the head's index.
    return {table_->child(column_)};
}
QAccessibleInterface* CellAccessible::table() const {
    return table_;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* table = qobject_cast<TablePicture*>(object))
        return new TableAccessible(table);
    return nullptr;
}

} // namespace

void installTableAccessibility() {
    static const bool done = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)done;
}

// The event is built from the interface, as a cell has no QObject to name. Nothing is sent when
// the table has no interface or the current row is the heads', for which cellAt() gets -1 and
// returns null.
void cellFocused(TablePicture* table) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* grid = iface ? iface->tableInterface() : nullptr;
    QAccessibleInterface* cell =
        grid ? grid->cellAt(table->currentRow() - 1, table->currentColumn()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace screens
