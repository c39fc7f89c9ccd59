/*
 * Turns the design's UTF-32 texts into the QStrings that tests expect in message boxes.
 */
#include "tests/support/prompts.h"

#include "tests/support/design_texts.h"

namespace testing_support {

QString prompt(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// These are filled during static initialization, so a static initializer in another source file
// cannot count on them being ready.
const QString kNotBinary = prompt(design_texts::kNotBinary);
const QString kTooLong = prompt(design_texts::kTooLong);
const QString kNotDecimal = prompt(design_texts::kNotDecimal);
const QString kTooBig = prompt(design_texts::kTooBig);

// The order is the order in which the boxes must come.
QStringList explanations(qsizetype bits, qsizetype zeros, const QString& padded) {
    using namespace design_texts;
    return {prompt(kBitsGiven) + QString::number(bits),
            prompt(kZerosAddedBefore) + QString::number(zeros) + prompt(kZerosAddedAfter),
            prompt(kBecame) + QLatin1Char(' ') + padded};
}

} // namespace testing_support
