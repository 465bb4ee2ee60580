/*
 * Answers that there is no web engine and makes no view.
 */
#include "app/platform/web_view.h"

namespace quarn {

bool hasWebView() {
    return false;
}

QWidget* createWebView(const QUrl&) {
    return nullptr;
}

} // namespace quarn
