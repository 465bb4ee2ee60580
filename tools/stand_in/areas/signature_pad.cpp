/*
 * Plays a signature pad that a client drives by JSON commands over a WebSocket channel, while
 * control routes play the hand that plugs it in, signs and presses buttons. Both sides meet in the
 * SignaturePad state. The pad must be attached and the client must have started a signature before
 * signing or a button has an effect. Points and buttons go to every client of the channel, whereas
 * a command's answer goes only to its sender.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/pictures.h"
#include "tools/stand_in/server.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace quarn::stand_in {
namespace {

/// The service listens at the root of its own port.
constexpr char channelPath[] = "";
constexpr QSize resolution(1024, 512);
constexpr QSize dialog(320, 120);
// The display has 160 rows and the dialog fills the lower 120, which leaves 40 for the buttons. In
// sensor units signingAreaTop is therefore 512 * 40 / 160 = 128.
constexpr int displayHeight = 160;
/// The sensor also covers the row of buttons above the signing area.
constexpr int signingAreaTop =
    resolution.height() * (displayHeight - dialog.height()) / displayHeight;

// The stroke outlives the signing flag, so that its image can still be fetched after signing has
// ended. The next start or retry clears it.
struct SignaturePad {
    bool attached = false;
    bool signing = false;
    QPolygon stroke;
};

/// A looping hand in sensor units. Neighbouring points lie close enough to count as joined.
QPolygon sampleStroke() {
    // Eight turns over 520 points make 65 points a turn, which keeps neighbours close.
    constexpr int points = 520;
    QPolygon stroke;
    for (int index = 0; index < points; ++index) {
        const double progress = double(index) / points;
        const double angle = progress * 8 * 2 * std::numbers::pi;
        // The loops shrink from 115 units to about 13, with a slower wave of 22 on top. The height
        // thus stays below 137, and y keeps between 166 and 480, inside the signing area of 128 to
        // 512. The x values stay within 84 and 936 of 1024.
        const double height = 115 * std::exp(-2.2 * progress) + 22 * std::sin(angle / 2.7);
        stroke << QPoint(int(130 + 760 * progress + 46 * std::sin(angle)),
                         int(signingAreaTop + 215 - 40 * progress + height * std::cos(angle)));
    }
    return stroke;
}

QByteArray signatureImage(const QPolygon& stroke) {
    // The image holds the signing area alone, 512 - 128 = 384 rows, so the stroke is moved up by
    // the same 128 before it is drawn.
    QImage image(resolution.width(), resolution.height() - signingAreaTop, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(stroke.translated(0, -signingAreaTop));
    // Drawing has to be finished before the image is encoded, and the painter would otherwise stay
    // active until the function returns.
    painter.end();
    return pngBytes(image);
}

/// Carries a command out and gives the parameters of its answer.
QJsonObject execute(SignaturePad& pad, const QString& command) {
    // Without a pad every command fails alike and leaves the signing state as it was.
    if (!pad.attached)
        return {{"TOKEN_PARAM_RETURN_CODE", "-1"}};
    if (command == "TOKEN_CMD_SEARCH_FOR_PADS")
        return {{"TOKEN_PARAM_CONNECTED_PADS",
                 QJsonArray{QJsonObject{{"TOKEN_PARAM_PAD_INDEX", "0"}}}}};
    if (command == "TOKEN_CMD_OPEN_PAD")
        return {{"TOKEN_PARAM_PAD_DIALOG_WIDTH", QString::number(dialog.width())},
                {"TOKEN_PARAM_PAD_DIALOG_HEIGHT", QString::number(dialog.height())},
                {"TOKEN_PARAM_PAD_DISPLAY_HEIGHT", QString::number(displayHeight)},
                {"TOKEN_PARAM_PAD_X_RESOLUTION", QString::number(resolution.width())},
                {"TOKEN_PARAM_PAD_Y_RESOLUTION", QString::number(resolution.height())}};
    if (command == "TOKEN_CMD_SIGNATURE_IMAGE")
        return {{"TOKEN_PARAM_FILE", QString(signatureImage(pad.stroke).toBase64())}};
    // The queries above have returned by now, so they do not disturb a running signature. Any
    // other command than start or retry, known or not, ends the signing.
    pad.signing = command == "TOKEN_CMD_SIGNATURE_START" || command == "TOKEN_CMD_SIGNATURE_RETRY";
    if (pad.signing)
        pad.stroke.clear();
    return {};
}

void answerCommand(Server& server, QWebSocket& client, const QJsonObject& frame) {
    const QString command = frame["TOKEN_CMD"].toString();
    // The parameters from execute are merged last, so its return code of -1 replaces the 0 assumed
    // here.
    Channel::send(client, merged({{"TOKEN_TYPE", "TOKEN_TYPE_RESPONSE"},
                                  {"TOKEN_CMD_ORIGIN", command},
                                  {"TOKEN_PARAM_RETURN_CODE", "0"}},
                                 execute(server.state<SignaturePad>(), command)));
}

void sendEvent(Server& server, const QString& command, const QJsonObject& parameters = {}) {
    // The event itself leaves the flag alone. After a press of "confirm" the pad goes on signing
    // until the client sends a command that ends it.
    if (!server.state<SignaturePad>().signing)
        throw Refusal{409, "The pad is not waiting for a signature"};
    server.channel(channelPath)
        .broadcast(merged({{"TOKEN_TYPE", "TOKEN_TYPE_SEND"}, {"TOKEN_CMD", command}}, parameters));
}

Response plug(Server& server, const Request& request) {
    // A body without "attached" plugs the pad in; only an explicit false unplugs it.
    server.state<SignaturePad>().attached = request.json("attached").toBool(true);
    return {};
}

Response sign(Server& server, const Request&) {
    const QPolygon stroke = sampleStroke();
    for (const QPoint point : stroke)
        sendEvent(server, "TOKEN_CMD_SIGNATURE_POINT",
                  {{"TOKEN_PARAM_POINT", QJsonObject{{"x", point.x()}, {"y", point.y()}}}});
    // Reached only when every point was sent. If the pad is not signing, the first sendEvent
    // throws and the old stroke stays.
    server.state<SignaturePad>().stroke = stroke;
    return {};
}

Response pressButton(Server& server, const Request& request) {
    const QString button = request.parameter("button");
    // The name becomes part of the command, "retry" giving TOKEN_CMD_SIGNATURE_RETRY, so it is
    // checked against the list first.
    if (!QStringList{"confirm", "retry", "cancel"}.contains(button))
        throw Refusal{404, "The pad has no such button"};
    sendEvent(server, "TOKEN_CMD_SIGNATURE_" + button.toUpper());
    return {};
}

} // namespace

void addSignaturePad(Server& server) {
    // bind_front copies what it binds, hence std::ref for the server. The channel supplies the
    // client and the frame.
    server.channel(channelPath).onFrame = std::bind_front(answerCommand, std::ref(server));
    server.route("POST control/pad/plug", Access::anyone, plug);
    server.route("POST control/pad/sign", Access::anyone, sign);
    server.route("POST control/pad/press/{button}", Access::anyone, pressButton);
}

} // namespace quarn::stand_in
