// The captions of the seven windows, each written once, character for
// character: Latin letters stand where the designs have them (the M and E of
// "MEΤΑΤΡΟΠΗ", the o and s of "1os", the Latin OK beside the Greek ΟΚ).
#pragma once

#include <QString>

namespace captions {

namespace sarvon {
inline const QString kEnterBinary = QStringLiteral(u"ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ -->");
inline const QString kConvertToHex = QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ");
inline const QString kNewData = QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ");
inline const QString kHexResult = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ -->");
inline const QString kShowMethods = QStringLiteral(u"ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΡΟΠΗ");
inline const QString kDecimalScreen =
    QStringLiteral(u"MEΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ");
inline const QString kComplement = QStringLiteral(u"ΣΥΜΠΛΗΡΩΜΑ");
inline const QString kOk = QStringLiteral(u"OK");
} // namespace sarvon

namespace form3 {
inline const QString kStart = QStringLiteral(u"ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ");
inline const QString kExit = QStringLiteral(u"ΕΞΟΔΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ");
} // namespace form3

namespace form5 {
inline const QString kFirstMethod = QStringLiteral(u"1os ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ  ");
inline const QString kSecondMethod =
    QStringLiteral(u"2οs ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ");
inline const QString kBack = QStringLiteral(u"ΠΙΣΩ");
} // namespace form5

namespace form1 {
inline const QString kFrame = QStringLiteral(u"1os ΤΡΟΠΟΣ ME XΡΗΣΗ ΠΙΝΑΚΑ");
inline const QString kArrow = QStringLiteral(u"====>>");
inline const QString kOk = QStringLiteral(u"OK");
inline const QString kDecimalHead = QStringLiteral(u"ΔΕΚΑΔΙΚΟΣ");
inline const QString kHexHead = QStringLiteral(u"ΔΕΚΑΕΞΑΔΙΚΟΣ");
inline const QString kBinaryHead = QStringLiteral(u"ΔΥΑΔΙΚΟΣ");
} // namespace form1

namespace form2 {
inline const QString kFrame = QStringLiteral(u"2ος ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ");
inline const QString kToDecimal = QStringLiteral(u"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ");
inline const QString kToHex = QStringLiteral(u"Η ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΕΞΑΔΙΚΟ");
inline const QString kOk = QStringLiteral(u"OK");
} // namespace form2

namespace sarvon3 {
inline const QString kOnes = QStringLiteral(u"TO ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ :");
inline const QString kTwos = QStringLiteral(u"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ :");
} // namespace sarvon3

namespace dekadikos {
inline const QString kBinaryResult = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ -->");
inline const QString kConvert = QStringLiteral(u"MEΤΑΤΡΟΠΗ");
inline const QString kEnterDecimal = QStringLiteral(u"ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ -->");
inline const QString kHexResult = QStringLiteral(u"Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ -->");
inline const QString kNewData = QStringLiteral(u"ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ");
inline const QString kOk = QStringLiteral(u"ΟΚ");
inline const QString kBinaryTip = QStringLiteral(
    u"Το αποτέλεσμα βγαίνει κάνοντας διαδοχικές διαερέσεις με το 2 έως ότου το πηλίκο βγει 1. Ο "
    u"αντίστοιχος δυαδικός είναι το σύνολο των υπολοίπων με το τελικό πηλίκο.");
} // namespace dekadikos

// Names for screen readers of the boxes that no label prompts for, and of the
// pictures that carry meaning.
namespace accessible {
inline const QString kBinaryEntry = QStringLiteral(u"Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ");
inline const QString kGroups = QStringLiteral(u"ΟΙ ΤΕΤΡΑΔΕΣ ΤΩΝ ΔΥΑΔΙΚΩΝ ΨΗΦΙΩΝ");
inline const QString kHexText = QStringLiteral(u"Ο ΔΕΚΑΕΞΑΔΙΚΟΣ ΑΡΙΘΜΟΣ");
inline const QString kExpansion = QStringLiteral(u"ΤΟ ΑΝΑΠΤΥΓΜΑ ΣΕ ΔΥΝΑΜΕΙΣ ΤΟΥ 2");
inline const QString kTable =
    QStringLiteral(u"ΠΙΝΑΚΑΣ ΤΩΝ 16 ΤΕΤΡΑΔΩΝ: ΔΕΚΑΔΙΚΟΣ, ΔΕΚΑΕΞΑΔΙΚΟΣ, ΔΥΑΔΙΚΟΣ");
inline const QString kArrowUpDown = QStringLiteral(u"ΒΕΛΟΣ: ΤΟ ΕΝΑ ΓΙΝΕΤΑΙ ΤΟ ΑΛΛΟ");
inline const QString kPlusOne = QStringLiteral(u"ΣΥΝ 1");
inline const QString kArrowToBinary = QStringLiteral(u"ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΥΑΔΙΚΟ");
inline const QString kArrowToHex = QStringLiteral(u"ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΕΚΑΕΞΑΔΙΚΟ");
inline const QString kEmblems = QStringLiteral(u"ΒΑΣΗ 2, ΒΑΣΗ 10, ΒΑΣΗ 16");
inline const QString kTitle = QStringLiteral(
    u"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ. ΔΥΑΔΙΚΟ, ΔΕΚΑΔΙΚΟ, ΔΕΚΑΕΞΑΔΙΚΟ. ΜΕΤΑΤΡΟΠΕΣ ΚΑΙ ΣΥΜΠΛΗΡΩΜΑΤΑ");
inline const QString kCredits =
    QStringLiteral("ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΕΚΔΟΣΗ " ARITHMISI_SHORT_VERSION
                   ". ΕΚΠΑΙΔΕΥΤΙΚΟ ΠΡΟΓΡΑΜΜΑ ΓΙΑ ΜΑΘΗΤΕΣ. ΕΛΕΥΘΕΡΟ "
                   "ΛΟΓΙΣΜΙΚΟ, ΑΔΕΙΑ MIT");

// What each window is, for a listener; the titles on the screen stay as the
// designs have them.
inline const QString kStartWindow = QStringLiteral(u"ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ: Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ");
inline const QString kMainWindow =
    QStringLiteral(u"Η ΚΥΡΙΑ ΟΘΟΝΗ: ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΥΑΔΙΚΟ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ");
inline const QString kMethodsWindow = QStringLiteral(u"ΟΙ ΤΡΟΠΟΙ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ");
inline const QString kFirstMethodWindow = QStringLiteral(u"Ο 1ος ΤΡΟΠΟΣ: ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ");
inline const QString kSecondMethodWindow =
    QStringLiteral(u"Ο 2ος ΤΡΟΠΟΣ: ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ");
inline const QString kComplementWindow = QStringLiteral(u"ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΚΑΙ ΩΣ ΠΡΟΣ 2");
inline const QString kDecimalWindow =
    QStringLiteral(u"ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ");
} // namespace accessible

} // namespace captions
