/*
 * Plays one video on a page and, on request, on a second route that fills the screen. Both routes
 * build their view over the same m_player, so playback carries on across the change instead of
 * starting anew. A link that is refused gives the player an empty address.
 */
#include "app/widgets/video/video_screen.h"

#include "app/models/records/learning_resources.h"
#include "app/platform/platform.h"
#include "app/platform/video_player.h"
#include "app/platform/window_frame.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/video/video_view.h"
#include "core/paths.h"
#include "core/web_address.h"
#include "ui/kit.h"

#include <QScopeGuard>

namespace quarn {
namespace {

/// Empty unless the link leads to the web or stays inside the assets.
QUrl playableAddress(const QString& link) {
    const QUrl url(link);
    if (url.scheme() == "assets") {
        const QString file = assetPath(url.host() + url.path());
        return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
    }
    return isWebAddress(url) ? url : QUrl();
}

class VideoScreenState : public State<VideoScreen> {
    void init() override { m_player.emplace(playableAddress(props().video->url)); }

    Element build() override {
        return Scaffold{.appBar = SimpleAppBar{.title = Text{props().title},
                                               .backgroundColor = Colors::black,
                                               .lightForeground = true},
                        .body = view(false, [this] { launch(showFullScreen()); }),
                        .color = Colors::black};
    }

    Element view(bool isFullScreen, const Callback& toggle) {
        const V2Video& video = *props().video;
        // A width or height below 1 falls back to 16:9, which also avoids dividing by zero.
        const bool hasSize = video.width >= 1 && video.height >= 1;
        return VideoView{&*m_player,
                         hasSize ? double(video.width) / double(video.height) : 16.0 / 9,
                         isFullScreen, toggle};
    }

    Task<> showFullScreen() {
        WindowFrame& window = of<Platform>().windowFrame;
        window.setFullScreen(true);
        // Also if this page is closed meanwhile, as by a sign-out.
        const auto leave = qScopeGuard([&window] { window.setFullScreen(false); });
        Navigator& root = rootNavigator();
        // Resumes when the full-screen route has been popped, and the guard then restores the
        // window. Guard and toggle hold the window and the navigator themselves, so neither needs
        // this state to be alive by then.
        co_await root.push(FadePageRoute(
            Scaffold{.body = view(true, [&root] { root.pop(); }), .color = Colors::black}));
    }

    std::optional<VideoPlayer> m_player;
};

} // namespace

StatePtr VideoScreen::createState() const {
    return std::make_unique<VideoScreenState>();
}

} // namespace quarn
