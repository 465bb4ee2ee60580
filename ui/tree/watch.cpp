#include "ui/tree/watch.h"

namespace quarn {

class WatchNode : public NodeOf<Watch> {
    bool isComponent() const override { return true; }
    bool isOutdated() const override { return !m_isOutdated || m_isOutdated(); }

    void update() override {
        watch(*props().m_notifier);
        m_isOutdated = {};
        Watch::Built built = props().m_build();
        m_isOutdated = std::move(built.isOutdated);
        setChild(built.child);
    }

    std::function<bool()> m_isOutdated;
};

Watch::Watch(const Notifier& notifier, std::function<Element()> builder)
    : m_notifier(&notifier), m_build([builder = std::move(builder)] { return Built{builder()}; }) {}

NodePtr Watch::createNode() const {
    return std::make_unique<WatchNode>();
}

} // namespace quarn
