/*
 * Paints the box of a field and arranges the value, the icons and the notes around it. The build
 * works out where the label rests and where it floats, and gathers these places with the colours
 * of the current state in a painter. An animated value then moves the label between the two,
 * setting its progress in a fresh copy of the painter. Only the box passes through `wrap`, while
 * the notes stay outside it.
 */
#include "ui/controls/field_frame.h"

#include "ui/animation/animated.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/input/focus.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {
namespace {

// The size of the floating label relative to the resting one: a font 16 high appears 12 high.
constexpr double floatedScale = 0.75;
// Shared by the icons' minimum width and the label's limits, so that a resting label starts after
// the prefix and ends before the suffix.
constexpr double affixWidth = 48;

/// Paints fill, line and label, with the label `lift` (0 to 1) of the way to its floating place.
struct FramePainter {
    QString label;
    QFont font;
    QColor labelColor;
    QColor fill;
    Border line;
    Radii radii;
    /// The left end of the label's middle line, in its two places.
    QPointF resting;
    QPointF floating;
    double endInset = 0;
    double lift = 0;

    // The order matters: the line goes over the fill, and the label over both.
    void operator()(QPainter& painter, QSizeF size) const {
        const QRectF box({}, size);
        const QFontMetricsF metrics(font);
        const QPointF origin = mix(resting, floating, lift);
        const double scale = mix(1.0, floatedScale, lift);
        // The font is measured unscaled but painted scaled, so the free width is divided by the
        // scale. With 168 free, a floating label may measure 168 / 0.75 = 224 before it is cut.
        const QString shown = metrics.elidedText(label, Qt::ElideRight,
                                                 (size.width() - origin.x() - endInset) / scale);

        if (fill.isValid())
            painter.fillPath(roundedPath(box, radii), fill);
        if (line.color.isValid())
            paintLine(painter, box, metrics.horizontalAdvance(shown) * floatedScale);

        // Moving before scaling keeps `origin` itself unscaled and makes the label shrink towards
        // the left end of its middle line.
        painter.translate(origin);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(labelColor);
        // Places the baseline so that the text is centred on the origin: with an ascent of 15 and
        // a descent of 5 it lies 5 below.
        painter.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2), shown);
    }

    void paintLine(QPainter& painter, const QRectF& box, double labelWidth) const {
        painter.save();
        // Only a label that floats on the line itself needs a gap; one that floats inside the box
        // has a `floating.y()` beyond the line.
        if (labelWidth > 0 && lift > 0 && floating.y() < line.width) {
            // A painter path fills by the odd-even rule unless told otherwise, so the second
            // rectangle, lying within the first, becomes a hole in the clip. For a label 80 wide
            // the hole grows with `lift` from nothing to 88, 4 to spare at either side.
            QPainterPath outsideGap;
            outsideGap.addRect(box);
            outsideGap.addRect(QRectF(floating.x() - 4, 0, (labelWidth + 8) * lift, 4));
            painter.setClipPath(outsideGap, Qt::IntersectClip);
        }
        painter.fillPath(outlinePath(box, radii, line.width), line.color);
        painter.restore();
    }
};

/// The colour that the state of the field gives its line and label, if any.
QColor accentColor(const FieldFrame& frame, const Theme& theme) {
    // Disabled outranks an error, and an error outranks the focus. An invalid colour leaves the
    // choice to the caller, through `colorOr`.
    if (!frame.enabled)
        return theme.disabledColor();
    if (!frame.error.isEmpty())
        return theme.colors.error;
    return frame.focused ? theme.colors.primary : QColor();
}

// An empty border tells the painter to draw no line. A filled field therefore gets its line only
// along with an error.
Border lineOf(const FieldFrame& frame, const Theme& theme) {
    const FieldKind kind = frame.look.kind;
    if (kind == FieldKind::plain || (kind == FieldKind::filled && frame.error.isEmpty()))
        return {};
    if (!frame.enabled)
        return {theme.disabledContainerColor()};
    const QColor idle = frame.hovered ? theme.colors.onSurface : theme.edgeColor();
    return {colorOr(accentColor(frame, theme), idle), frame.focused ? 2.0 : 1.0};
}

QColor fillOf(const FieldFrame& frame, const Theme& theme) {
    if (frame.look.kind != FieldKind::filled)
        return frame.look.fill;
    const QColor fill = colorOr(frame.look.fill, theme.colors.surfaceContainerHighest);
    // The hover tint gives way once the field is focused.
    const bool tinted = frame.enabled && frame.hovered && !frame.focused;
    return tinted ? alphaBlend(withOpacity(theme.colors.onSurface, 0.04), fill) : fill;
}

Element affix(const Element& content, const QColor& color) {
    return when(
        content,
        Constrained{.minWidth = affixWidth,
                    .child = Align{.child = Styled{.text = TextStyle::bodyLarge.withColor(color),
                                                   .iconColor = color,
                                                   .iconSize = 24,
                                                   .child = content},
                                   .widthFactor = 1,
                                   .heightFactor = 1}});
}

Element notes(const FieldFrame& frame, const Theme& theme) {
    if (frame.error.isEmpty() && frame.helper.isEmpty() && frame.counter.isEmpty())
        return {};
    const TextStyle quiet = TextStyle::bodySmall.withColor(theme.colors.onSurfaceVariant);
    const Element note = frame.error.isEmpty()
                             ? Element(Text{frame.helper, quiet})
                             : Semantics{{.role = Role::alert, .name = frame.error},
                                         Text{frame.error, quiet.withColor(theme.colors.error)}};
    // The note expands even when its text is empty, which keeps a lone counter at the right end.
    return Padding{{16, 4, 16, 0},
                   Row{{.spacing = 16, .cross = Cross::start},
                       Expanded{note},
                       when(!frame.counter.isEmpty(), Text{frame.counter, quiet})}};
}

} // namespace

Element FieldFrame::build(Context& context) const {
    const Theme& theme = context.theme();
    const ResolvedTextStyle labelStyle = TextStyle::bodyLarge.resolve(theme);
    const QColor quiet = enabled ? theme.colors.onSurfaceVariant : theme.disabledColor();

    Insets inset = look.padding.value_or(Insets{16, look.dense ? 8.0 : 16.0});
    // An icon brings its own width, so the inset on its side is dropped.
    inset.left = prefix ? 0 : inset.left;
    inset.right = suffix ? 0 : inset.right;
    // The middle of the first line, not of the box, so that in a taller field the label still
    // rests where the text begins.
    const QPointF resting(prefix ? affixWidth : inset.left, inset.top + labelStyle.lineHeight / 2);
    QPointF floating(16, 0);
    if (look.kind != FieldKind::outlined && !label.isEmpty()) {
        // Without a line to sit on, the label floats inside and pushes the value down.
        const double shift = labelStyle.lineHeight / 3;
        floating = {resting.x(), inset.top};
        inset.top += shift;
        inset.bottom = std::max(4.0, inset.bottom - shift);
    }

    const FramePainter frame{.label = label,
                             .font = labelStyle.font,
                             .labelColor = colorOr(accentColor(*this, theme), quiet),
                             .fill = fillOf(*this, theme),
                             .line = lineOf(*this, theme),
                             .radii = look.radii,
                             .resting = resting,
                             .floating = floating,
                             .endInset = suffix ? affixWidth : inset.right};
    const Element inside =
        Row{affix(prefix, quiet), Expanded{Padding{inset, child}}, affix(suffix, quiet)};
    const Element box =
        AnimatedValue{.value = focused || !empty ? 1.0 : 0.0,
                      .duration = 150ms,
                      .builder = [frame, inside](double lift) -> Element {
                          FramePainter lifted = frame;
                          lifted.lift = lift;
                          // An outlined field's label floats centred on the top edge, so its upper
                          // half is painted outside the box.
                          return CustomPaint{.painter = lifted, .overflow = 16, .child = inside};
                      }};
    // The notes, such as an error, are read with the field: the focus brings them into view.
    return RevealTogether{Column{wrap ? wrap(box) : box, notes(*this, theme)}};
}

} // namespace quarn
