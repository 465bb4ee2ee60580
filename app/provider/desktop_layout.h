#pragma once

#include "app/provider/choice_store.h"

namespace quarn {

enum class DesktopLayoutOptions { ONLY_OFFICIAL_EXAM, NEVER };

/// Whether a mock exam looks like the official one.
class DesktopLayoutOptionProvider
    : public ChoiceStore<DesktopLayoutOptions, DesktopLayoutOptions::NEVER> {
public:
    DesktopLayoutOptionProvider() : ChoiceStore("desktop_layout_option") {}
    void setPreference(DesktopLayoutOptions option) { choose(option); }
};

} // namespace quarn
