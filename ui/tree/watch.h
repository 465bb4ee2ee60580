#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Rebuilds only its own subtree when a notifier notifies: once per frame, and not while hidden.
///
///     Watch{store, [&] { return Text{store.name()}; }}
///     Watch{store, [&] { return store.unread(); }, [](int unread) { return Badge{unread}; }}
///
/// The second form rebuilds only when the selected value differs from the one last built.
class Watch {
public:
    Watch(const Notifier& notifier, std::function<Element()> builder);

    template <class Select, class Build>
    Watch(const Notifier& notifier, Select select, Build build) : m_notifier(&notifier) {
        m_build = [select, build] {
            auto value = select();
            return Built{build(value), [select, value] { return !(select() == value); }};
        };
    }

    NodePtr createNode() const;

private:
    friend class WatchNode;

    struct Built {
        Element child;
        /// Empty if every notification counts.
        std::function<bool()> isOutdated;
    };

    const Notifier* m_notifier;
    std::function<Built()> m_build;
};

} // namespace quarn
