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

// The keys of the table are on another cell (or the table has just taken
// the focus): the screen reader reads that cell.
void cellFocused(TablePicture* table);

} // namespace screens
