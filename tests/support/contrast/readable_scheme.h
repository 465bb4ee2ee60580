#pragma once

#include "ui/theme/theme.h"

#include <string>
#include <vector>

namespace quarn::test {

/// A theme with the name by which a failure tells it.
struct NamedTheme {
    std::string name;
    Theme theme;
};

/// The light, the dark and the OLED theme of two schemes.
std::vector<NamedTheme> themesOf(const std::string& name, const ColorScheme& light,
                                 const ColorScheme& dark);
/// The same of the schemes that `seed` makes.
std::vector<NamedTheme> themesOfSeed(const std::string& name, const QColor& seed);

/// Fails the test wherever a text role of the theme reads at less than 4.5 : 1 on a ground on
/// which the kit writes it, at rest or under the state layers a control lays over it, wherever
/// such a layer can hardly be seen, and wherever its hint does not read.
void expectReadable(const NamedTheme& theme);

/// "#ff34c759"
std::string nameOf(const QColor& color);

} // namespace quarn::test
