// The prompts of the message boxes as a test expects them, built from the
// core's own message texts.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace testing_support {

// A message of the core as a box shows it.
QString prompt(std::u32string_view message);

extern const QString kNotBinary;
extern const QString kTooLong;
extern const QString kNotDecimal;
extern const QString kTooBig;

// The three explanations of an accepted conversion: how many bits were given,
// how many zeros go in front, and the padded digits.
QStringList explanations(qsizetype bits, qsizetype zeros, const QString& padded);

} // namespace testing_support
