#pragma once

#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

enum class ContainerTransitionType { fade };

/// A card that grows into the page it opens, and shrinks back when that page closes.
struct OpenContainer {
    QColor closedColor;
    QColor openColor;
    Radii closedRadii;
    /// Builds the card, and is given the action that opens it.
    std::function<Element(Callback open)> closedBuilder;
    std::function<Element(Context&)> openBuilder;

    StatePtr createState() const;
};

/// Opens an `AnimatedHeroContainer` from code. Keep one in a state and hand over its address.
class HeroContainerHandle {
public:
    /// Does nothing unless the card is in the tree.
    void open() const;

private:
    friend struct AnimatedHeroContainer;

    Callback m_open;
};

/// The usual `OpenContainer`: in the theme's colours, and opened by a tap.
struct AnimatedHeroContainer {
    Element page;
    /// In place of `page`, for one that should only be made when it is opened.
    std::function<Element(Context&)> pageBuilder;
    Radii radii = 8;
    /// By default the theme's card colour, and its scaffold colour.
    QColor closedColor;
    QColor openColor;
    bool tappable = true;
    Callback onLongPress;
    HeroContainerHandle* handle = nullptr;
    Element child;

    Element build(Context& context) const;
};

/// How the container looks at one moment of its flight; all are shares from 0 to 1.
struct ContainerFlight {
    /// How far rectangle, corners and elevation are on their way from the card to the page.
    double growth;
    /// How far the colour is, and how opaque the page is.
    double openOpacity;
    double scrimOpacity;

    static ContainerFlight at(double progress, bool closing, bool interrupted);
};

} // namespace quarn
