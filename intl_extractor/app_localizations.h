#pragma once

#include "intl_extractor/intl.h"

#include <QStringList>

#include <optional>
#include <unordered_map>

namespace quarn {

/// The wordings of one row in one language. Only a plural row has more than `other`: the forms of
/// the Unicode CLDR's cardinal categories that its language has ("two" in Slovenian, "few" in
/// Croatian and Slovenian), and perhaps one for zero, which shows no number.
struct TextForms {
    QString other;
    std::optional<QString> one = {};
    std::optional<QString> zero = {};
    std::optional<QString> two = {};
    std::optional<QString> few = {};
};

enum class PluralCategory { one, two, few, other };

/// The CLDR cardinal category of `count` in `language`.
PluralCategory pluralCategory(QStringView language, const PluralCount& count);

/// The catalogue of one language: its wording for each German source text, found by the text's key.
class AppLocalizations {
public:
    explicit AppLocalizations(QString localeName);

    const QString& localeName() const { return m_localeName; }

    /// Adds a row, unless its key is taken: the earlier row stays.
    void add(QStringView source, TextForms forms);

    /// The row's text with the values put in, or nothing if there is no such row. A plural row
    /// takes a count and no other row does; that mismatch, or a missing value, throws
    /// `std::invalid_argument`.
    std::optional<QString> translate(QStringView source, IntlParams params,
                                     std::optional<PluralCount> count) const;

private:
    struct Row {
        TextForms forms;
        QStringList placeholders;
    };

    const QString& chooseForm(const TextForms& forms, std::optional<PluralCount> count) const;

    QString m_localeName;
    std::unordered_map<quint32, Row> m_rows;
};

} // namespace quarn
