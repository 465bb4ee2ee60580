#pragma once

#include <QString>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace quarn {

class Context;
class Element;
class Node;
class StateBase;

using Elements = std::vector<Element>;
using NodePtr = std::unique_ptr<Node>;
using StatePtr = std::unique_ptr<StateBase>;
using Callback = std::function<void()>;

template <class T>
concept StatelessDescription = requires(const T& self, Context& context) { self.build(context); };
template <class T>
concept StatefulDescription = requires(const T& self) { self.createState(); };
template <class T>
concept PrimitiveDescription = requires(const T& self) { self.createNode(); };
template <class T>
concept Description = StatelessDescription<T> || StatefulDescription<T> || PrimitiveDescription<T>;

/// What the tree knows about one kind of description; its address is the kind's identity.
struct ElementType {
    void (*destroy)(const void*) = nullptr;
    Element (*build)(const void*, Context&) = nullptr;
    StatePtr (*createState)(const void*) = nullptr;
    NodePtr (*createNode)(const void*) = nullptr;
};

/// An immutable description of a piece of interface, cheap to copy. Any struct with `build`,
/// `createState` or `createNode` converts to one. An empty Element shows nothing, and one made of
/// several is spliced into the list of children that it stands in.
class Element {
public:
    Element();
    Element(Elements elements);
    template <Description T>
    Element(T description);

    Element(const Element&);
    Element(Element&&) noexcept;
    Element& operator=(const Element&);
    Element& operator=(Element&&) noexcept;
    ~Element();

    explicit operator bool() const { return m_type != nullptr; }
    const ElementType* type() const { return m_type; }
    const void* description() const { return m_description.get(); }
    const QString& key() const { return m_key; }
    /// The elements to splice, if this was made of several.
    const Elements* spliced() const;

    /// Whether a node that shows this element can go on to show `other`.
    bool matches(const Element& other) const;

private:
    friend Element keyed(QString key, Element element);

    Element(const ElementType& type, const void* description);

    const ElementType* m_type = nullptr;
    std::shared_ptr<const void> m_description;
    QString m_key;
};

template <Description T>
constexpr ElementType describeType() {
    ElementType type{.destroy = [](const void* self) { delete static_cast<const T*>(self); }};
    if constexpr (StatelessDescription<T>) {
        type.build = [](const void* self, Context& context) -> Element {
            return static_cast<const T*>(self)->build(context);
        };
    } else if constexpr (StatefulDescription<T>) {
        type.createState = [](const void* self) {
            return static_cast<const T*>(self)->createState();
        };
    } else {
        type.createNode = [](const void* self) {
            return static_cast<const T*>(self)->createNode();
        };
    }
    return type;
}

template <Description T>
inline constexpr ElementType kElementType = describeType<T>();

template <Description T>
Element::Element(T description) : Element(kElementType<T>, new T(static_cast<T&&>(description))) {}

/// Gives an element an identity: its state follows it when its list is reordered, and starts
/// afresh when the key changes.
Element keyed(QString key, Element element);
Element keyed(qint64 key, Element element);

/// `element` if the condition holds, else nothing.
template <class Condition>
Element when(const Condition& condition, const Element& element) {
    return condition ? element : Element();
}

/// The same for an element that can only be made if the condition holds.
template <class Condition, std::invocable Make>
Element when(const Condition& condition, Make make) {
    return condition ? Element(make()) : Element();
}

/// One element for each item of a range, from `make(item)` or `make(item, index)`.
template <class Range, class Make>
Elements each(const Range& range, Make make) {
    Elements elements;
    for (auto&& item : range) {
        if constexpr (std::is_invocable_v<Make, decltype(item)>)
            elements.push_back(make(item));
        else
            elements.push_back(make(item, int(elements.size())));
    }
    return elements;
}

/// `make(0)` to `make(count - 1)`.
Elements times(int count, const std::function<Element(int)>& make);

/// The elements that are not empty, with `separator` between each two.
Elements separated(const Elements& elements, const Element& separator);

/// The base of layouts with many children, which are written `Row{a, b}` or, with options,
/// `Row{{.spacing = 8}, a, b}`.
template <class Options>
struct ManyChildren {
    ManyChildren(std::initializer_list<Element> children) : children(children) {}
    template <class... Children>
    ManyChildren(const Options& options, Children&&... children)
        : options(options), children{Element(static_cast<Children&&>(children))...} {}

    Options options;
    Elements children;
};

} // namespace quarn
