// The table of the sixteen 4-bit groups as assistive technology finds it: a
// table with a row for each group and a head for each column, and, for a
// reader that reads it at once, the rows in order as its description.
#pragma once

namespace screens {

class TablePicture;

// Installs the table's accessible interface. Safe to call more than once;
// called before the first table is made, so that Qt never keeps a plain
// interface for one.
void installTableAccessibility();

// The keys of the table are on another cell: the screen reader reads that
// cell. When the table takes the focus, the focus is the table's own, so that
// a screen reader says the table's name and size before the first key moves
// over it (told the focus is on a cell at once, a screen reader may read the
// cell's row without the table around it).
void cellFocused(TablePicture* table);

} // namespace screens
