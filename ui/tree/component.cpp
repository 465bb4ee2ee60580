/*
 * Supplies the nodes of components, which show whatever child their description or state builds. A
 * type with `build` gets a node that keeps nothing between builds; otherwise the node owns a state
 * object from mounting to unmounting.
 */
#include "ui/tree/component.h"

namespace quarn {
namespace {

class ComponentNode : public Node {
    bool isComponent() const override { return true; }
};

class StatelessNode : public ComponentNode {
    void update() override { setChild(element().type()->build(element().description(), *this)); }
};

class ProvidedValueNode : public NodeOf<ProvidedValue> {
    bool isComponent() const override { return true; }
    void update() override { setChild(props().child); }

    void replaced(const Element& previous) override {
        // Compares addresses, not contents. What lies below may still hold the old pointer and has
        // to be refreshed.
        if (static_cast<const ProvidedValue*>(previous.description())->value != props().value)
            refreshDescendants();
    }

    void* provided(const std::type_info& type) const override {
        return type == *props().type ? props().value : nullptr;
    }
};

} // namespace

class StatefulNode : public ComponentNode {
    void mounted() override {
        m_state = element().type()->createState(element().description());
        // Must come before `init`, since the state reaches its inputs and context through this
        // pointer.
        m_state->m_node = this;
        m_state->init();
    }

    void replaced(const Element& previous) override {
        if (m_state)
            m_state->descriptionChanged(previous.description());
    }

    void update() override { setChild(m_state ? m_state->build() : Element()); }

    void unmounting() override {
        // `dispose` runs while the state is still attached to its node; only then is it destroyed.
        if (m_state)
            m_state->dispose();
        m_state.reset();
    }

    StatePtr m_state;
};

NodePtr createComponentNode(const ElementType& type) {
    if (type.build)
        return std::make_unique<StatelessNode>();
    return std::make_unique<StatefulNode>();
}

NodePtr ProvidedValue::createNode() const {
    return std::make_unique<ProvidedValueNode>();
}

Element Anchored::build(Context& context) const {
    if (anchor)
        *anchor = &context;
    return child;
}

} // namespace quarn
