/*
 * Reads and fills the names in braces by cutting a text at its first placeholder and going on with
 * what follows, until no complete pair is left.
 */
#include "intl_extractor/placeholders.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace quarn {
namespace {

/// A text cut around its first placeholder.
struct Cut {
    QStringView before;
    QStringView name;
    QStringView after;
};

std::optional<Cut> cutAtPlaceholder(QStringView text) {
    // The closing brace is sought from the opening one on, so "a} {b}" gives the name "b". An
    // opening brace without a partner stays as plain text.
    const qsizetype open = text.indexOf(u'{');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
    if (close < 0) {
        return std::nullopt;
    }
    return Cut{text.first(open), text.sliced(open + 1, close - open - 1), text.sliced(close + 1)};
}

} // namespace

QStringList placeholdersOf(QStringView text) {
    QStringList names;
    while (const auto cut = cutAtPlaceholder(text)) {
        // A name that occurs twice is listed twice.
        names.append(cut->name.toString());
        text = cut->after;
    }
    return names;
}

const QString& placeholderValue(IntlParams params, QStringView name) {
    const auto* param = std::ranges::find_if(
        params, [name](const IntlParam& candidate) { return candidate.name == name; });
    if (param == params.end()) {
        throw std::invalid_argument("no value for {" + name.toString().toStdString() + "}");
    }
    // The reference points into the caller's parameter list and must not outlive it.
    return param->value;
}

QString fillPlaceholders(QStringView text, IntlParams params) {
    QString filled;
    while (const auto cut = cutAtPlaceholder(text)) {
        filled.append(cut->before).append(placeholderValue(params, cut->name));
        text = cut->after;
    }
    return filled.append(text);
}

} // namespace quarn
