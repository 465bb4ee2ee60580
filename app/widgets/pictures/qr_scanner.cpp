/*
 * Shows its own camera feed and, at every tick of a timer, passes the current frame to the code
 * reader, reporting a code that differs from the previous result.
 */
#include "app/widgets/pictures/qr_scanner.h"

#include "app/platform/platform.h"
#include "app/platform/qr_reader.h"
#include "app/widgets/pictures/camera_view.h"
#include "core/clock.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

constexpr Milliseconds kInterval{600};

class QrScannerState : public State<QrScanner> {
    void init() override {
        m_feed = of<Platform>().camera.open();
        m_ticks = Clock::current().every(kInterval, [this] { launch(look()); });
    }

    Element build() override { return CameraView{m_feed.get()}; }

    Task<> look() {
        // A reading may outlast the interval, so ticks that arrive meanwhile are dropped.
        if (m_looking || !isShown() || !route().isCurrent() || m_feed->frame().isNull())
            co_return;
        m_looking = true;
        const std::optional<QString> code = co_await readQrCode(m_feed->frame());
        m_looking = false;
        // The result is stored even if empty. Thus A, A, none, A reports the first and the last A.
        if (std::exchange(m_lastCode, code) != code && code)
            props().onCode(*code);
    }

    std::unique_ptr<CameraFeed> m_feed;
    Timer m_ticks;
    bool m_looking = false;
    std::optional<QString> m_lastCode;
};

} // namespace

StatePtr QrScanner::createState() const {
    return std::make_unique<QrScannerState>();
}

} // namespace quarn
