#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// The part of `State` that does not depend on the type of its inputs.
class StateBase : public Context {
protected:
    /// Runs once before the first build. Unlike the constructor, it may use inputs and context.
    virtual void init() {}
    virtual Element build() = 0;
    /// Runs when the component leaves the tree; inputs and context are still there.
    virtual void dispose() {}

    /// Assigns to a member and rebuilds: `setState(m_expanded, true)`.
    template <class T, class Value = T>
    void setState(T& member, Value&& value) {
        member = static_cast<Value&&>(value);
        rebuild();
    }

private:
    friend class StatefulNode;

    virtual void descriptionChanged(const void* previous) = 0;
};

/// What a component remembers between builds. `Props` is the struct of its inputs, which declares
/// `StatePtr createState() const`.
template <class Props>
class State : public StateBase {
protected:
    /// The latest inputs. Do not keep the reference across a `co_await`.
    const Props& props() const {
        return *static_cast<const Props*>(node().element().description());
    }
    /// The parent has built this component anew, perhaps with other inputs; `build` follows.
    virtual void changed(const Props& /*previous*/) {}

private:
    void descriptionChanged(const void* previous) final {
        changed(*static_cast<const Props*>(previous));
    }
};

/// The node of a description that has `build` or `createState`.
NodePtr createComponentNode(const ElementType& type);

/// Builds its child in place, for the context below a `Provide` or `Themed` of the same build.
struct Builder {
    std::function<Element(Context&)> builder;

    Element build(Context& context) const { return builder(context); }
};

/// Applies `builder` to the child if the condition holds.
struct Wrapper {
    bool condition = false;
    std::function<Element(Element)> builder;
    Element child;

    Element build(Context&) const { return condition ? builder(child) : child; }
};

/// What a `Provide` builds: its value, without the type.
struct ProvidedValue {
    const std::type_info* type = nullptr;
    void* value = nullptr;
    Element child;

    NodePtr createNode() const;
};

/// Lets everything below reach `value` by `of<T>()`. The value must outlive the subtree.
template <class T>
struct Provide {
    T* value = nullptr;
    Element child;

    Element build(Context&) const { return ProvidedValue{&typeid(T*), value, child}; }
};

/// A handle on the place where an `Anchored` stands, to measure it or to scroll to it. Null while
/// that is not in the tree.
using Anchor = QPointer<Context>;

struct Anchored {
    Anchor* anchor = nullptr;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
