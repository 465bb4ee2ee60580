/*
 * Gives a subtree its inherited environment: a wrapper node copies its parent's, applies its own
 * change, and refreshes its descendants if the result differs. Nodes below point at the wrapper's
 * copy, so it is changed in place, before the child is mounted or updated.
 */
#include "ui/tree/environment.h"

namespace quarn {
namespace {

void apply(const Themed& themed, Environment& environment) {
    // Starts from defaults, so an outer text style, icon colour, ground and text scale all end
    // here.
    environment = {.theme = themed.theme};
}

void apply(const TextScale& scale, Environment& environment) {
    environment.theme.textScale *= scale.factor;
}

void apply(const Styled& styled, Environment& environment) {
    environment.textStyle = environment.textStyle.merged(styled.text);
    // A text colour alone resets an outer icon colour to unset, so that icons follow the new text.
    if (styled.iconColor.isValid() || styled.text.color.isValid())
        environment.iconColor = styled.iconColor;
    environment.iconSize = styled.iconSize.value_or(environment.iconSize);
}

template <class Props>
class EnvironmentNode : public NodeOf<Props> {
    void mounted() override { this->setEnvironment(m_own); }
    bool isComponent() const override { return true; }

    void update() override {
        // Starting from the parent's values rather than `m_own` keeps a text scale of 1.5 from
        // becoming 2.25 at the second update.
        Environment next = this->parentEnvironment();
        apply(this->props(), next);
        if (next != m_own) {
            m_own = next;
            this->refreshDescendants();
        }
        this->setChild(this->props().child);
    }

    Environment m_own;
};

} // namespace

QColor Environment::foreground() const {
    return textStyle.color.isValid() ? textStyle.color : theme.colors.onSurface;
}

QColor Environment::groundColor() const {
    return ground.isValid() ? ground : theme.scaffoldColor();
}

NodePtr Themed::createNode() const {
    return std::make_unique<EnvironmentNode<Themed>>();
}

NodePtr TextScale::createNode() const {
    return std::make_unique<EnvironmentNode<TextScale>>();
}

NodePtr Styled::createNode() const {
    return std::make_unique<EnvironmentNode<Styled>>();
}

} // namespace quarn
