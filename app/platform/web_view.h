#pragma once

class QUrl;
class QWidget;

namespace quarn {

// Merely linking a web engine slows the start and takes much memory. So app_platform answers that
// there is none, and a program that needs one also links the objects of `web_engine`, which win.

bool hasWebView();

/// A new view that is loading `address`, or null if there is no web engine.
QWidget* createWebView(const QUrl& address);

} // namespace quarn
