/*
 * Shows one chat as a reversed list in which index 0, the newest message, sits at the bottom. Each
 * build reads the partner's messages from ApiProvider into a ChatTimeline, which answers how
 * neighbours belong together, and then scrolls to the oldest unread one. The history is fetched at
 * the start and again on a matching chat push, and the rows follow because the build watches the
 * provider. A tapped picture opens a gallery that moves the list along with it.
 */
#include "app/screens/homepage/drivingschool_tab/chat/chat_screen.h"

#include "app/models/extensions/color_texts.h"
#include "app/models/records/chat.h"
#include "app/models/records/notifications.h"
#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/notifications_service.h"
#include "app/screens/homepage/drivingschool_tab/chat/chat_bubble.h"
#include "app/screens/homepage/drivingschool_tab/chat/chat_timeline.h"
#include "app/widgets/avatar_circle.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/pictures/photo_gallery.h"
#include "app/widgets/pictures/record_image.h"
#include "core/format.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kAvatarSize = 30;
constexpr double kAvatarGap = 8;
constexpr QColor kUnreadColor = argb(0xFFFF5252);

Element chip(const QString& text, const TextStyle& style, const QColor& color) {
    return Box{.color = color, .radii = kPill, .padding = {12, 4}, .child = Text{text, style}};
}

/// The chip is a pale tint of the red, whose text is darkened or lightened until it reads.
Element unreadDivider(const Theme& theme) {
    const Expanded line{Divider{.color = kUnreadColor}};
    // The red at a tenth of its strength is blended into the page colour, so that legibleOn
    // compares the text with the opaque colour that is really behind it.
    const QColor tint = alphaBlend(withOpacity(kUnreadColor, 0.1), theme.scaffoldColor());
    return Padding{
        {0, 12},
        Row{{.spacing = 8},
            line,
            chip("Neue Nachrichten",
                 TextStyle::bodySmall.bold().withColor(legibleOn(kUnreadColor, tint)), tint),
            line}};
}

Element avatarOf(const V2ChatMessageSender& sender) {
    return AvatarCircle{sender.displayName, sender.profilePicture ? sender.profilePicture->url : "",
                        kAvatarSize / 45};
}

class ChatScreenState : public State<ChatScreen> {
    void init() override {
        storeOf<NotificationsService>(*this).listenOnMessage(
            this, {ParsedRemoteMessageTopic::chat}, [this](const ParsedRemoteMessage& push) {
                // Pushes of other chats are ignored. The own id is read when the push arrives,
                // from the timeline of the latest build, so nothing matches while no student is
                // loaded.
                if (push.sender == partnerId() && push.receiver == m_timeline.ownId)
                    launch(fetchMessages());
            });
        launch(fetchMessages());
    }

    Element build() override {
        readStore(watch<ApiProvider>());
        jumpToUnread();
        // Keys are message ids because indexes shift: a new message takes index 0 and moves each
        // older one up by one. The 32 taken off the width is the side padding of 16, twice.
        return LazyList{.count = int(m_timeline.messages.size()),
                        .builder = [this](int index) { return chatItemBuilder(index); },
                        .keyOf = [this](int index) { return m_timeline.messages[index]->id; },
                        .reverse = true,
                        .controller = &m_scroll,
                        .padding = {16, 8},
                        .maxWidth = optimalMaxScreenWidth - 32};
    }

    QString partnerId() const { return props().chat->receiver->id; }

    // Must run before jumpToUnread and the item builder, which rely on m_timeline and
    // m_firstUnread. The chat is looked up by its partner's id instead of being taken from the
    // props, so that a reload of the store shows up here.
    void readStore(const ApiProvider& api) {
        const Ref<V2Chat> stored = api.chats().firstWhere(
            [this](const Ref<V2Chat>& chat) { return chat->receiver->id == partnerId(); });
        // Starting from an empty timeline leaves no messages or own id behind when the chat or the
        // student is gone from the store.
        m_timeline = {};
        if (stored)
            m_timeline.messages = stored->latestMessages.copy();
        if (api.student())
            m_timeline.ownId = api.student()->messageSenderID;
        m_firstUnread = m_timeline.firstUnread();
    }

    /// The list of chats brings only the latest messages, so the history may have older unread
    /// ones.
    void jumpToUnread() {
        if (m_firstUnread < 0 || m_jumpIsFinal)
            return;
        // Rebuilds with the same unread index do not scroll again, which would pull the reader
        // back. If the latest messages give index 2 and the history then reveals an older unread
        // one at 7, the list jumps to 2 and later to 7.
        if (std::exchange(m_jumpedTo, m_firstUnread) != m_firstUnread)
            m_scroll.jumpToIndex(m_firstUnread, 0.85);
        // Once a jump was considered with the history loaded, later builds leave the scroll
        // position to the reader.
        m_jumpIsFinal = m_hasHistory;
    }

    Task<> fetchMessages() {
        ApiProvider& api = of<ApiProvider>();
        try {
            // The order matters: the flag is set and the notifications are cleared only after the
            // history has arrived. A failure skips both and shows a dialog, so the next jump stays
            // provisional.
            co_await api.getV2ChatHistory(partnerId());
            setState(m_hasHistory, true);
            launch(api.clearNotifications(ParsedRemoteMessageTopic::chat));
        } catch (const std::exception& failure) {
            DialogExtension::handle(failure);
        }
    }

    Element chatItemBuilder(int index) {
        const QString day = getDateString(m_timeline.messages[index]->createdAt.localDate(),
                                          DateTime::now().localDate());
        // The list is reversed but each item still reads from top to bottom, so the day and the
        // unread divider stand above the message and the time below it.
        return Column{
            when(m_timeline.startsDay(index),
                 Padding{{0, 12}, Center{chip(day, TextStyle::bodySmall, theme().cardColor())}}),
            when(index == m_firstUnread, [this] { return unreadDivider(theme()); }),
            Padding{{0, 2}, body(index)},
            when(m_timeline.endsGroup(index), [&] { return timeRow(index); }),
        };
    }

    Ref<V2ChatMessageSender> senderOf(int index) const {
        return props().chat->participants.firstWhere([&](const auto& participant) {
            return participant->id == m_timeline.messages[index]->senderID;
        });
    }

    Element body(int index) {
        const Ref<V2ChatMessage>& message = m_timeline.messages[index];
        switch (message->type) {
        case MessageType::message:
        case MessageType::file: return onItsSide(index, bubble(index));
        // This condition has to match isPicture in the timeline, which numbers the gallery. The
        // lambda defers picture(), which dereferences the image.
        case MessageType::image:
            // One without an address is not in the gallery, and would open another in its place.
            return when(message->image && !message->image->url.isEmpty(),
                        [&] { return onItsSide(index, picture(index)); });
        default: return SystemChatBubble{message};
        }
    }

    Element onItsSide(int index, const Element& content) const {
        if (m_timeline.isOwn(index))
            return Row{{.main = Main::end}, Flexible{content}};
        const Ref<V2ChatMessageSender> sender = senderOf(index);
        // Only the last message of a group shows the avatar. The others keep an empty box of the
        // same width, so that the bubbles of a group line up; a sender who is not among the
        // participants gets no box at all.
        const Element avatar =
            sender && m_timeline.endsGroup(index) ? avatarOf(*sender) : Element();
        return Row{{.spacing = kAvatarGap, .cross = Cross::end},
                   when(sender, SizedBox{.width = kAvatarSize, .child = avatar}),
                   Flexible{content}};
    }

    Element bubble(int index) const {
        const V2ChatMessage& message = *m_timeline.messages[index];
        ChatBubble bubble{.own = m_timeline.isOwn(index),
                          .text = message.message.value_or("?"),
                          .closingCorner = m_timeline.endsGroup(index),
                          .file = message.file};
        // The name and its colour need a known participant and the start of a group or day. A
        // colour that cannot be parsed becomes an invalid QColor.
        if (const auto sender = senderOf(index); sender && m_timeline.showsName(index)) {
            bubble.senderName = sender->displayName;
            bubble.nameColor = parseColor(sender->color).value_or(QColor());
        }
        return bubble;
    }

    Element picture(int index) {
        const Ref<V2Image>& image = m_timeline.messages[index]->image;
        const int number = m_timeline.indexToImageIndex(index);
        // Without a usable size the picture is shown square, which also avoids dividing by zero.
        // The casts keep the fraction: 600 by 800 gives 0.75, not 0.
        const bool hasSize = image->width > 0 && image->height > 0;
        const double ratio = hasSize ? double(image->width) / double(image->height) : 1;
        const Clip clipped{.radii = 16, .child = simpleNetworkImageOfImage(image, Fit::cover)};
        // The number in the hero tag is the picture's place in the gallery, not its message index.
        return Constrained{
            .maxWidth = ChatBubble::kMaxWidth,
            .child = Pressable{
                .onTap = [this, number] { openGallery(number); },
                .radii = 16,
                .accessibility = {.name = intl("Vergrößern")},
                .child = AspectRatio{ratio, Hero{QString("image_%1").arg(number), clipped}}}};
    }

    /// The chat follows the gallery, so that each picture closes into its own place.
    void openGallery(int number) {
        // The gallery may still call back after this state is gone, hence the guarded pointer
        // beside the raw one.
        const auto follow = [this, alive = QPointer(this)](int shown) {
            if (alive)
                m_scroll.jumpToIndex(m_timeline.imageIndexToMessageIndex(shown), 0.1);
        };
        showPhotoGalleryDialog(
            *this,
            {.initialIndex = number, .images = m_timeline.pictures(), .onPageChanged = follow});
    }

    Element timeRow(int index) const {
        const V2ChatMessage& message = *m_timeline.messages[index];
        const bool own = m_timeline.isOwn(index);
        // The time starts under the bubble: 30 for the avatar plus 8 for the gap gives 38. It is 0
        // where onItsSide reserves no avatar box.
        const double indent = !own && senderOf(index) ? kAvatarSize + kAvatarGap : 0;
        return Padding{{indent, 0, 0, 8},
                       Row{{.spacing = 4, .main = own ? Main::end : Main::start},
                           Text{kTimeFormat.format(message.createdAt.toLocal().toQDateTime()),
                                TextStyle::bodySmall.withColor(theme().legible(Colors::grey))},
                           when(own, ChatReadStatus{message.status})}};
    }

    ChatTimeline m_timeline;
    int m_firstUnread = -1;
    // The unread index of the last jump, or -1 before the first one.
    int m_jumpedTo = -1;
    bool m_hasHistory = false;
    bool m_jumpIsFinal = false;
    ScrollController m_scroll;
};

} // namespace

StatePtr ChatScreen::createState() const {
    return std::make_unique<ChatScreenState>();
}

} // namespace quarn
