/*
 * Takes the key code out of a gate's QR text and answers opening requests.
 */
#include "app/provider/barrier_service.h"

#include <QRegularExpression>

namespace quarn {

BarrierQrPayload BarrierQrPayload::parse(const QString& text) {
    static const QRegularExpression keyCode(R"(KeyCode:\s*([A-Za-z0-9_-]+))");
    // Without a match captured(1) is empty, which isValid() rejects. "KeyCode: A-7" gives "A-7".
    return {keyCode.match(text).captured(1)};
}

Task<BarrierResult> BarrierOpener::open(const BarrierQrPayload& payload) {
    return readyTask(payload.isValid() ? BarrierResult::deviceNotFound
                                       : BarrierResult::invalidPayload);
}

} // namespace quarn
