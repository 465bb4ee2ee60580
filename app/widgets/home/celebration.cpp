/*
 * Plays confetti each time `active` goes from false to true, and otherwise just shows the child.
 */
#include "app/widgets/home/celebration.h"

#include "app/widgets/app_confetti.h"

namespace quarn {
namespace {

class CelebrationState : public State<Celebration> {
    // An inactive predecessor makes a first showing with `active` set count as such a change.
    void init() override { changed({.active = false}); }

    void changed(const Celebration& previous) override {
        if (props().active && !previous.active)
            afterLayout([this] { playConfetti(*this); });
    }

    Element build() override { return props().child; }
};

} // namespace

StatePtr Celebration::createState() const {
    return std::make_unique<CelebrationState>();
}

} // namespace quarn
