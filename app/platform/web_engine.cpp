#include "app/platform/web_view.h"

#include <QWebEngineView>

namespace quarn {

bool hasWebView() {
    return true;
}

QWidget* createWebView(const QUrl& address) {
    // The default profile keeps nothing on disk.
    auto* const view = new QWebEngineView;
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->load(address);
    return view;
}

} // namespace quarn
