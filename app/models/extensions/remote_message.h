#pragma once

#include "app/models/records/fwd.h"

namespace quarn::ParsedRemoteMessageTypeExtension {

/// The key under which the backend files notifications of the topic. It files no delivery
/// receipts, so theirs is empty.
QString toCustomString(ParsedRemoteMessageTopic topic);

} // namespace quarn::ParsedRemoteMessageTypeExtension
