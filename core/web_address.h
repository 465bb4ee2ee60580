#pragma once

#include <QUrl>

namespace quarn {

/// Whether the address leads to a web page: its scheme is http or https. An address from outside is
/// opened, played or loaded only then, since anything else could reach a local file or program.
bool isWebAddress(const QUrl& url);

} // namespace quarn
