#include "app/models/extensions/remote_message.h"

namespace quarn::ParsedRemoteMessageTypeExtension {

QString toCustomString(ParsedRemoteMessageTopic topic) {
    return topic == ParsedRemoteMessageTopic::chatReceivedStatus ? QString() : keyOf(topic);
}

} // namespace quarn::ParsedRemoteMessageTypeExtension
