/*
 * Implements the type-erased element: a pointer to its type, a shared description and a key. A
 * list of elements is wrapped in a description of its own, which parents can recognise and splice.
 */
#include "ui/tree/element.h"

#include "ui/layout/flex.h"

namespace quarn {
namespace {

/// Where it cannot be spliced, a list shows as a column.
struct Spliced {
    Elements elements;

    Element build(Context&) const;
};

} // namespace

Element::Element() = default;
Element::Element(const Element&) = default;
Element::Element(Element&&) noexcept = default;
Element& Element::operator=(const Element&) = default;
Element& Element::operator=(Element&&) noexcept = default;
Element::~Element() = default;

Element::Element(Elements elements) : Element(Spliced{std::move(elements)}) {}

Element::Element(const ElementType& type, const void* description)
    : m_type(&type), m_description(description, type.destroy) {}

const Elements* Element::spliced() const {
    if (m_type != &kElementType<Spliced>)
        return nullptr;
    return &static_cast<const Spliced*>(description())->elements;
}

bool Element::matches(const Element& other) const {
    // Descriptions are not compared: new inputs of the same type and key go to the existing node.
    return m_type == other.m_type && m_key == other.m_key;
}

Element Spliced::build(Context&) const {
    return Column{elements};
}

Element keyed(QString key, Element element) {
    element.m_key = std::move(key);
    return element;
}

Element keyed(qint64 key, Element element) {
    // The number 7 and the text "7" make the same key.
    return keyed(QString::number(key), std::move(element));
}

Elements times(int count, const std::function<Element(int)>& make) {
    Elements elements;
    for (int index = 0; index < count; ++index)
        elements.push_back(make(index));
    return elements;
}

Elements separated(const Elements& elements, const Element& separator) {
    Elements result;
    bool first = true;
    for (const Element& element : elements) {
        // Empty places are kept, so that an element that comes or goes moves no other.
        result.push_back(when(element && !first, separator));
        result.push_back(element);
        // Stays true until something is shown. A, empty, B becomes empty, A, empty, empty,
        // separator, B: two places for each input.
        first = first && !element;
    }
    return result;
}

} // namespace quarn
