/*
 * Draws the parts of a chat: message bubbles, notes about group events and read ticks. ChatBubble
 * first settles on ink and fill, because the sender's name and the file row are made legible
 * against exactly that pair. It then fills the bubble with either a file or text and makes it
 * pressable only for a file. The other two components each derive their look from one field of
 * state and show nothing else.
 */
#include "app/screens/homepage/drivingschool_tab/chat/chat_bubble.h"

#include "app/models/records/chat.h"
#include "app/platform/platform.h"
#include "app/widgets/avatar_circle.h"
#include "app/widgets/glyphs.h"
#include "core/format.h"
#include "core/web_address.h"
#include "ui/basic/html_text.h"
#include "ui/kit.h"

#include <QUrl>

namespace quarn {
namespace {

/// `ink` is that of the bubble's text, `fill` the bubble.
Element fileRow(const V2File& file, const QColor& ink, const QColor& fill) {
    // The name is held to one line in a flexible column, so a long one cannot push the row beyond
    // the bubble.
    return Row{{.spacing = 10},
               QuarnEmoji{"📄", 28},
               Flexible{Column{{.cross = Cross::start},
                               Text{.text = file.name, .maxLines = 1},
                               Text{formatBytes(file.size, 2),
                                    TextStyle::bodySmall.withColor(
                                        withOpacity(ink, readableOpacity(ink, fill, 0.6)))}}}};
}

void openFile(Context& context, const QString& address) {
    // The address comes with the message, so it reaches the opener only if it is a web address;
    // otherwise a tap does nothing.
    if (isWebAddress(QUrl(address)))
        context.of<Platform>().opener.openLink(address);
}

} // namespace

Element ChatBubble::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    // Only own bubbles in the dark theme are filled with the primary colour. In the light theme
    // own and foreign ones share the card colour, and the ink must follow the same choice.
    const bool isTinted = own && context.theme().isDark();
    const QColor ink = isTinted ? colors.onPrimary : colors.onSurface;
    const QColor fill = isTinted ? colors.primary : context.theme().cardColor();
    Radii radii = 16;
    // The corner on the sender's side becomes square: bottom right for own messages, bottom left
    // for others. The other three keep 16.
    if (closingCorner)
        (own ? radii.bottomRight : radii.bottomLeft) = 0;

    // A sender's colour is the school's choice, and is darkened or lightened where it must be.
    const TextStyle nameStyle{.color = legibleOn(colorOr(nameColor, nameToColor(senderName)), fill),
                              .weight = QFont::DemiBold};
    Element bubble =
        Box{.color = fill,
            .radii = radii,
            .elevation = 1,
            .padding = {14, 10},
            .child = Styled{
                .text = {.color = ink},
                .child = Column{
                    {.cross = Cross::start},
                    when(!own && !senderName.isEmpty(), Text{senderName, nameStyle}),
                    file ? fileRow(*file, ink, fill) : HtmlText{text, isTinted ? ink : QColor()},
                }}};
    if (file) {
        // The address is copied, since the tap comes after this build. The radii are repeated so
        // that the pressable area has the bubble's shape, square corner included.
        bubble = Pressable{.onTap = [&context, url = file->url] { openFile(context, url); },
                           .radii = radii,
                           .child = bubble};
    }
    return Constrained{.maxWidth = kMaxWidth, .child = bubble};
}

Element SystemChatBubble::build(Context& context) const {
    const bool isShown =
        message->type == MessageType::groupCreate || message->type == MessageType::groupJoin;
    // An event of the right type but without text shows nothing either.
    if (!isShown || !message->message)
        return {};
    const Box note{.color = context.theme().cardColor(),
                   .radii = 4,
                   .padding = {8, 4},
                   .child = Text{*message->message, TextStyle::bodySmall, TextAlign::center}};
    return Padding{{32, 0}, Center{Constrained{.maxWidth = 304, .child = note}}};
}

Element ChatReadStatus::build(Context& context) const {
    // One tick stands for sent alone; every other status gets two. Colour then sets read apart, so
    // two grey ticks mean neither sent nor read.
    return Icon{status == MessageStatus::sent ? Icons::done : Icons::doneAll,
                status == MessageStatus::read ? context.colors().primary : Colors::grey, 16};
}

} // namespace quarn
