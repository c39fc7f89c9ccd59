// Names for screen readers that more than one window gives, written once.
// Everything else a window says is in that window's own .cpp.
#pragma once

#include <QString>

namespace captions {

// The binary number, in the main screen and in both methods.
inline const QString kBinaryEntry = QStringLiteral(u"Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ");
// Its digits in groups of four.
inline const QString kGroups = QStringLiteral(u"ΟΙ ΤΕΤΡΑΔΕΣ ΤΩΝ ΔΥΑΔΙΚΩΝ ΨΗΦΙΩΝ");
// Said when the program empties a window's boxes (new data, or a refused
// entry once its message is dismissed).
inline const QString kBoxesEmptied = QStringLiteral(u"ΤΑ ΠΛΑΙΣΙΑ ΑΔΕΙΑΣΑΝ");

} // namespace captions
