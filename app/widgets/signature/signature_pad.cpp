/*
 * Runs one signing on the pad and mirrors it on the card. At the start it opens the pad and
 * launches two coroutines: one starts the signature, the other polls the points until the
 * connection ends and then saves, reports a lost pad or simply closes. Confirming only sends a
 * command, whose outcome the polling notices, whereas cancelling closes the card directly. The
 * signing itself lives in the backend's Signopad; the state here keeps just the points to paint
 * and whether the pad was lost.
 */
#include "app/widgets/signature/signature_pad.h"

#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

#include <QPainter>

namespace quarn {
namespace {

constexpr Milliseconds kStep = 100ms;

class SignaturePadState : public State<SignaturePad> {
    void init() override {
        pad().connect();
        pad().openPad();
        launch(checkConnection());
        launch(startSigning());
        afterLayout([this] { ensureVisible(); });
    }

    // Runs however the card goes away, also when its page closes without a button being pressed.
    // After cancel() or a saved signature it is one more call, which the client has to bear.
    void dispose() override { pad().cancelSignature(); }

    Task<> startSigning() {
        co_await Clock::current().delay(kStep);
        pad().startSignature(props().customText);
    }

    /// The client ends the connection after a confirmed signature as well as after a cancelled one.
    Task<> checkConnection() {
        // The wait comes before the first test, which gives connect() one step to take effect. The
        // points are read before each test too, so those present when the connection ends are
        // still shown.
        do {
            co_await Clock::current().delay(kStep);
            setState(m_points, pad().paintedPoints());
        } while (pad().isConnected());
        // The image is tested before padLost(): a signature that has arrived is saved even if the
        // pad is reported lost as well.
        if (pad().signatureImage()) {
            props().onSave(*pad().signatureImage());
        } else if (pad().padLost()) {
            // The card stays to say so, until it is closed.
            setState(m_lost, true);
            // Returns without onClose, so the owner still counts this signing as running until the
            // cancel button is pressed.
            co_return;
        }
        co_await Clock::current().delay(kStep);
        props().onClose();
    }

    Element build() override {
        const PadGeometry& geometry = pad().geometry();
        const auto button = [](IconData icon, const QString& name, Callback action,
                               bool commits = false) {
            // The sheet behind is white in every theme.
            return IconButton{.icon = icon,
                              .tooltip = name,
                              .onTap = std::move(action),
                              .color = Colors::black,
                              .commits = commits};
        };
        // With no geometry known this is 320 / 120, about 2.67. Each side counts as at least 1, so
        // a height of 0 cannot lead to a division by zero.
        const double ratio = std::max(1.0, geometry.dialogWidth.value_or(320)) /
                             std::max(1.0, geometry.dialogHeight.value_or(120));
        if (m_lost)
            return lostView(button(Icons::cancel, intl("Abbrechen"), [this] { cancel(); }));
        return Column{
            {.spacing = 8},
            AspectRatio{
                ratio,
                Box{.radii = 4,
                    .border = {Colors::grey},
                    .clip = true,
                    .child =
                        CustomPaint{.painter = CoordinatePainter{m_points, geometry.xResolution}}}},
            Row{{.main = Main::spaceEvenly},
                button(
                    Icons::check, intl("Bestätigen"), [this] { pad().confirmSignature(); }, true),
                button(Icons::cancel, intl("Abbrechen"), [this] { cancel(); }),
                button(Icons::cached, intl("Wiederholen"), [this] { pad().retrySignature(); })},
        };
    }

    /// Neither a confirmation nor a new try can reach a pad that is gone, so only closing is left.
    /// As tall as its words, which a narrow card wraps.
    static Element lostView(Element close) {
        const TextStyle dark = TextStyle::bodySmall.withColor(Colors::black);
        return Column{
            {.spacing = 8},
            Box{.radii = 4,
                .border = {Colors::grey},
                .padding = 8,
                .alignment = Alignment::center,
                .child = Column{{.spacing = 4, .cross = Cross::center},
                                Icon{Icons::usbOff, Colors::black},
                                Text{.text = intl("Das Unterschriften-Pad wurde "
                                                  "getrennt. Die Unterschrift wurde "
                                                  "nicht übernommen."),
                                     .style = dark,
                                     .align = TextAlign::center}}},
            Row{{.main = Main::spaceEvenly}, std::move(close)},
        };
    }

    void cancel() {
        props().onClose();
        pad().cancelSignature();
    }

    Signopad& pad() const { return of<ApiProvider>().backend().signopad(); }

    QList<QPointF> m_points;
    bool m_lost = false;
};

} // namespace

StatePtr SignaturePad::createState() const {
    return std::make_unique<SignaturePadState>();
}

void CoordinatePainter::operator()(QPainter& painter, QSizeF size) const {
    // Covers an unknown width as well as 0, by which the next step would divide.
    if (xResolution.value_or(0) <= 0)
        return;
    // One factor for both axes keeps the proportions. A width of 400 for a pad of 800 units gives
    // 0.5, and the pen, set in the pad's units, shrinks from 5 to 2.5 with it.
    const double scale = size.width() / *xResolution;
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    // Starts at the second point, so an empty list or a single point draws nothing.
    for (qsizetype index = 1; index < points.size(); ++index) {
        const QLineF stroke(points[index - 1], points[index]);
        // A step of (12, 15) is about 19.2 long and is joined; one of (12, 16) is exactly 20 and
        // leaves a gap.
        if (stroke.length() < kJoinDistance)
            painter.drawLine(stroke);
    }
}

} // namespace quarn
