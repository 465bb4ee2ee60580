/*
 * Counts the notifications of the given topics and lays the number over the child's top right
 * corner. The count is made anew on each build, and watching the provider brings a build when it
 * reports a change. With a count of 0 only the child is shown.
 */
#include "app/widgets/streamable_badge.h"

#include "app/models/extensions/remote_message.h"
#include "app/provider/api_provider.h"
#include "ui/animation/animated.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"

#include <cmath>
#include <numbers>

namespace quarn {
namespace {

constexpr double kDiameter = 18;

// Topics are compared by their string keys, the form in which a notification carries them. A topic
// listed twice does not count twice. No read mark is tested here: whatever notifications() returns
// is counted.
qsizetype unreadCount(const ApiProvider& api, const std::vector<ParsedRemoteMessageTopic>& topics) {
    QStringList keys;
    for (const ParsedRemoteMessageTopic topic : topics)
        keys.append(ParsedRemoteMessageTypeExtension::toCustomString(topic));
    qsizetype count = 0;
    for (const auto& notification : api.notifications())
        count += keys.contains(notification->notificationTopic);
    return count;
}

/// Overshoots, and swings out at 1.
double elasticOut(double progress) {
    constexpr double period = 0.4;
    // At 0 this is 1 - 1 * 1 = 0. At 0.2 it is 1 - 0.25 * -1 = 1.25, the overshoot. At 1 the last
    // factor turns 0 and the result is exactly 1; without it about 1.001 would remain.
    return 1 - std::exp2(-10 * progress) * std::cos(2 * std::numbers::pi * progress / period) *
                   (progress < 1);
}

Element countBadge(qsizetype count, const ColorScheme& colors) {
    // White needs a dark red, which the error colour of a dark scheme is not; where the red is
    // bright, the count is dark.
    const QColor red = isDarkColor(colors.error) ? colors.error : Colors::red;
    const TextStyle style =
        TextStyle::labelMedium.withColor(readableOn(red)).withSize(count > 9 ? 10 : 12);
    // Only minimums are set, so a longer number can widen the circle to a pill.
    const Element circle = Constrained{
        .minWidth = kDiameter,
        .minHeight = kDiameter,
        .child = Box{.color = red,
                     .radii = kPill,
                     .elevation = 2,
                     .padding = {3, 0},
                     .child = Align{Alignment::center, Text{QString::number(count), style}, 1, 1}}};
    // Progress runs linearly because elasticOut() does the easing; another curve would distort the
    // swing.
    return AnimatedValue{.value = 1,
                         .from = 0,
                         .duration = 500ms,
                         .curve = Curves::linear,
                         .builder = [circle](double progress) {
                             return Transform{
                                 .slide = mix(QPointF(-0.5, 0.9), QPointF(), elasticOut(progress)),
                                 .child = circle};
                         }};
}

} // namespace

Element StreamableBadge::build(Context& context) const {
    // While `show` is off the provider is not even watched, so its changes do not rebuild the
    // badge.
    const qsizetype count = show ? unreadCount(context.watch<ApiProvider>(), topics) : 0;
    return Stack{child, when(count > 0, [&] {
                     return Positioned{
                         .top = -6, .right = -9, .child = countBadge(count, context.colors())};
                 })};
}

} // namespace quarn
