#pragma once

#include <QColor>

namespace quarn {

struct Theme;

/// The colours of a staff calendar's card for an entry of one colour. The entry's colour stays;
/// the texts take white or black, whichever reads on every part of the card, hovered and pressed
/// too.
struct CalendarCardColors {
    QColor ink;      ///< texts and icons
    QColor layer;    ///< the film of hover, focus and press
    QColor subtitle; ///< the softer second line of a day card
    QColor fill;     ///< where the card is deepest
    QColor faded;    ///< where a day card's gradient starts; else `fill`
};

/// A card of the own calendar's day view: a diagonal gradient from 80 % of the colour over the
/// page to all of it.
CalendarCardColors dayCardColors(const QColor& background, const Theme& theme);
/// A small card of the week view, all in the colour.
CalendarCardColors weekCardColors(const QColor& background);
/// A card of another person's calendar, 85 % of the way from the card colour to the entry's.
CalendarCardColors simpleCardColors(const QColor& background, const Theme& theme);

} // namespace quarn
