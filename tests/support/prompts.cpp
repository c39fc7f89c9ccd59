#include "tests/support/prompts.h"

#include "logic/messages.h"
#include "screens/text.h"

namespace testing_support {

QString prompt(std::u32string_view message) {
    return screens::toQString(message);
}

const QString kNotBinary = prompt(logic::messages::kNotBinary);
const QString kTooLong = prompt(logic::messages::kTooLong);
const QString kNotDecimal = prompt(logic::messages::kNotDecimal);
const QString kTooBig = prompt(logic::messages::kTooBig);

QStringList explanations(qsizetype bits, qsizetype zeros, const QString& padded) {
    using namespace logic::messages;
    return {prompt(kBitsGiven) + QString::number(bits),
            prompt(kZerosAddedBefore) + QString::number(zeros) + prompt(kZerosAddedAfter),
            prompt(kBecame) + QLatin1Char(' ') + padded};
}

} // namespace testing_support
