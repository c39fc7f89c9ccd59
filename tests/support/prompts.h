// The prompts of the message boxes as a test expects them, built from the
// design's texts as the tests write them out (design_texts.h), not from the
// program's own constants.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace testing_support {

// A text of design_texts.h as a window shows it.
QString prompt(std::u32string_view text);

extern const QString kNotBinary;
extern const QString kTooLong;
extern const QString kNotDecimal;
extern const QString kTooBig;

// The three explanations of an accepted conversion: how many bits were given,
// how many zeros go in front, and the padded digits.
QStringList explanations(qsizetype bits, qsizetype zeros, const QString& padded);

} // namespace testing_support
