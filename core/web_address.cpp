#include "core/web_address.h"

namespace quarn {

bool isWebAddress(const QUrl& url) {
    // QUrl keeps the scheme in lower case.
    const QString scheme = url.scheme();
    return scheme == u"http" || scheme == u"https";
}

} // namespace quarn
