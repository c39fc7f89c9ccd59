#include "tests/support/prompts.h"

#include "tests/support/design_texts.h"

namespace testing_support {

QString prompt(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kNotBinary = prompt(design_texts::kNotBinary);
const QString kTooLong = prompt(design_texts::kTooLong);
const QString kNotDecimal = prompt(design_texts::kNotDecimal);
const QString kTooBig = prompt(design_texts::kTooBig);

QString caption(const char* window, const char* control) {
    for (const design_texts::Caption& c : design_texts::kCaptions)
        if (std::string_view(c.window) == window && std::string_view(c.control) == control)
            return prompt(c.text);
    qFatal("no caption for %s.%s in the design's texts", window, control);
}

QStringList explanations(qsizetype bits, qsizetype zeros, const QString& padded) {
    using namespace design_texts;
    return {prompt(kBitsGiven) + QString::number(bits),
            prompt(kZerosAddedBefore) + QString::number(zeros) + prompt(kZerosAddedAfter),
            prompt(kBecame) + QLatin1Char(' ') + padded};
}

} // namespace testing_support
