#pragma once

#include "ui/theme/colors.h"

#include <span>

namespace quarn {

/// A control lays a film of its ink over its fill while it is hovered or has the focus, and
/// another while it is pressed; a pointer that holds it down shows both at once. Its texts must
/// read under the deepest of these films as well as at rest.
inline constexpr double kHoverLayerOpacity = 0.08;
inline constexpr double kPressLayerOpacity = 0.12;

/// What a text needs at rest so that a film can still be seen over its ground while the text
/// reads under it: on a white or a black ground only a film in the text's own direction shows,
/// and that takes up to 0.4 off the contrast, with the blend's margin.
inline constexpr double kContrastUnderStateLayers = 5;

/// `ground` as it is seen under both films, painted in `layer`.
QColor underStateLayers(const QColor& ground, const QColor& layer);

/// The contrast of `text` on `ground` in the state in which it reads least: at rest, or under the
/// deepest state layer in `layer`.
double contrastInEveryState(const QColor& text, const QColor& ground, const QColor& layer);

/// The colour of the state layers of a control whose texts are `ink` on `ground`: the ink itself
/// where they still read under it. Else, of the ink made as faint as it must be and of black or
/// white, whichever lies further from the ink (hovering and pressing then deepen the contrast),
/// the one that shows more: so the film neither takes a text's contrast away nor vanishes, as
/// white would on a near-white ground.
QColor stateLayerFor(const QColor& ink, const QColor& ground, double minimum = kTextContrast);

/// The same for a control that holds texts of several colours, `texts`, on `ground`, beneath its
/// films: its `ink` where each of them still reads under it, else the strongest share of the ink,
/// of black or of white under which each does, whichever shows most. A text that reads at less
/// than `minimum` at rest is kept from losing any of its contrast.
QColor stateLayerFor(const QColor& ink, std::span<const QColor> texts, const QColor& ground,
                     double minimum = kTextContrast);

/// How far the hovered `ground` stands out from the resting one, as a contrast ratio.
double hoverVisibility(const QColor& ground, const QColor& layer);

} // namespace quarn
