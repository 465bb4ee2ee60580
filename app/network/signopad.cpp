/*
 * Drives the signature pad through JSON commands over a WebSocket. Commands pass through a list of
 * held frames that is emptied once the handshake is done; what comes back goes through `read` to
 * `takeAnswer` and `takeEvent`. A confirmed signature moves the phase from open over confirming
 * and awaitingImage to closing, each step set off by a timer or an answer, until `end` hangs up
 * and resets the phase. Picture, points and geometry outlive the connection, so that users can
 * still poll them.
 */
#include "app/network/signopad.h"

#include "app/network/websocket_dial.h"
#include "core/log.h"

#include <QWebSocket>

#include <cmath>

namespace quarn {
namespace {

/// The pad needs a moment between two commands.
constexpr auto kCommandGap = 100ms;
// After this long without a picture the pad is closed all the same.
constexpr auto kImageTimeout = 5s;
/// The signature's picture in Base64, the largest message of the pad, takes some hundred kilobytes.
constexpr qint64 kLargestMessage = 16 << 20;
/// How soon an unplugged pad shows while somebody signs.
constexpr auto kPresenceCheck = 2s;

/// The commands that only a pad can carry out. The service answers them with a return code
/// below 0 once it has none.
const QStringList kPadCommands{"TOKEN_CMD_OPEN_PAD", "TOKEN_CMD_SIGNATURE_START",
                               "TOKEN_CMD_SIGNATURE_RETRY", "TOKEN_CMD_SIGNATURE_CONFIRM",
                               "TOKEN_CMD_SIGNATURE_IMAGE"};

/// The service writes some numbers as texts.
std::optional<double> numberIn(const JsonValue& value) {
    if (value.isNumber())
        return value.toDouble();
    // A text like "12.5" counts as 12.5. "nan" and "inf" parse as well, hence the check for a
    // finite number.
    bool isNumber = false;
    const double number = value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// How far below the sensor's upper edge the signing dialog begins.
double dialogTop(const PadGeometry& pad) {
    // A missing number, or a display height of 0 that would be divided by, means no shift at all.
    if (!pad.yResolution || !pad.dialogHeight || pad.displayHeight.value_or(0) == 0)
        return 0;
    // The dialog is taken to fill the lower part of the display. With a sensor of 1000 units, a
    // dialog of 400 and a display of 500, it begins at 1000 - 400 / 500 * 1000 = 200.
    return *pad.yResolution - *pad.dialogHeight / *pad.displayHeight * *pad.yResolution;
}

} // namespace

Signopad::Signopad(SignopadSettings settings) : m_settings(std::move(settings)) {}

Signopad::~Signopad() {
    hangUp(*this, m_socket);
}

void Signopad::connect() {
    // A picture that is still on its way would be taken for the next signer's.
    if (m_phase == Phase::confirming || m_phase == Phase::awaitingImage)
        closePad();
    // The next signer may begin while the last one's pad is being closed.
    if (m_phase == Phase::closing)
        end({});
    // A connection in phase open is kept with its points and picture. The reset below belongs to a
    // new connection alone.
    if (isConnected())
        return;
    m_image.reset();
    m_points.clear();
    m_padLost = false;
    m_socket = dial(*this, m_settings.url, kLargestMessage,
                    {.opened = [this] { sendHeldFrames(); },
                     .received = [this](const QString& frame) { read(frame); },
                     .ended = [this](const QString& error) { end(error); }},
                    m_settings.certificateFile);
}

void Signopad::searchForPads() {
    send("TOKEN_CMD_SEARCH_FOR_PADS", {{"TOKEN_PARAM_PAD_SUBSET", "HID"}});
}

void Signopad::openPad() {
    send("TOKEN_CMD_OPEN_PAD", {{"TOKEN_PARAM_PAD_INDEX", 0}});
}

void Signopad::startSignature(const QString& text) {
    send("TOKEN_CMD_SIGNATURE_START", {{"TOKEN_PARAM_PAD_ENCRYPTION", "FALSE"},
                                       {"TOKEN_PARAM_FIELD_NAME", "Unterschrift"},
                                       {"TOKEN_PARAM_CUSTOM_TEXT", text}});
    watchPresence();
}

void Signopad::watchPresence() {
    if (!isConnected())
        return;
    m_presence = Clock::current().every(kPresenceCheck, [this] {
        // Once the signature is confirmed or the pad is closing, the search would only get between
        // the commands of those steps.
        if (m_phase == Phase::open)
            searchForPads();
    });
}

void Signopad::losePad() {
    logWarning("The signature pad is gone");
    // `end` leaves this flag alone, so that it can still be polled after the connection is gone;
    // `connect` clears it.
    m_padLost = true;
    end({});
}

void Signopad::confirmSignature() {
    // The pad's own button and a caller may both confirm. The phase lets the first one through and
    // ignores the second.
    if (m_phase != Phase::open)
        return;
    send("TOKEN_CMD_SIGNATURE_CONFIRM", {});
    // Without a connection nothing was sent, so the phase must stay open and no picture may be
    // asked for.
    if (!isConnected())
        return;
    m_phase = Phase::confirming;
    m_nextStep = Clock::current().after(kCommandGap, [this] { requestImage(); });
}

void Signopad::cancelSignature() {
    if (m_phase != Phase::open)
        return;
    send("TOKEN_CMD_SIGNATURE_CANCEL", {});
    if (isConnected())
        closePad();
}

void Signopad::retrySignature() {
    m_points.clear();
    send("TOKEN_CMD_SIGNATURE_RETRY", {});
}

void Signopad::requestImage() {
    send("TOKEN_CMD_SIGNATURE_IMAGE", {{"TOKEN_PARAM_FILE_TYPE", 1}, {"TOKEN_PARAM_PEN_WIDTH", 5}});
    m_phase = Phase::awaitingImage;
    // Replaced by the closing step when the picture comes first. From confirming to hanging up it
    // thus takes about 5.2 s at most: 100 ms, 5 s and 100 ms.
    m_nextStep = Clock::current().after(kImageTimeout, [this] { closePad(); });
}

void Signopad::closePad() {
    send("TOKEN_CMD_CLOSE_PAD", {{"TOKEN_PARAM_PAD_INDEX", 0}});
    m_phase = Phase::closing;
    // The gap gives the close command time to go out before the socket is hung up.
    m_nextStep = Clock::current().after(kCommandGap, [this] { end({}); });
}

void Signopad::send(const QString& command, JsonObject parameters) {
    if (!isConnected()) {
        logInfo("Not connected to WebSocket!");
        return;
    }
    parameters["TOKEN_TYPE"] = "TOKEN_TYPE_REQUEST";
    parameters["TOKEN_CMD"] = command;
    // Frames sent after the handshake take the way through the list too, which keeps one order for
    // all of them.
    m_heldFrames.append(QString::fromUtf8(JsonValue(parameters).encode()));
    logInfo("Sent: " + command);
    if (m_handshakeDone)
        sendHeldFrames();
}

void Signopad::sendHeldFrames() {
    m_handshakeDone = true;
    // The list is emptied before the first frame is sent, so that no frame can go out twice.
    for (const QString& frame : std::exchange(m_heldFrames, {}))
        m_socket->sendTextMessage(frame);
}

void Signopad::read(const QString& frame) {
    const JsonValue message = JsonValue::tryParse(frame.toUtf8()).value_or(JsonValue());
    // Only the command's name is logged: the frames spell out a signature.
    logDebug("Received: " + message["TOKEN_CMD_ORIGIN"].toString(message["TOKEN_CMD"].toString()));
    // Events pass through here as well; without a known origin they change nothing.
    takeAnswer(message);
    if (message["TOKEN_TYPE"].toString() == u"TOKEN_TYPE_SEND")
        takeEvent(message);
}

void Signopad::takeAnswer(const JsonValue& message) {
    const QString origin = message["TOKEN_CMD_ORIGIN"].toString();
    // A missing or unreadable return code counts as 0, which is no refusal.
    const bool isRefused = numberIn(message["TOKEN_PARAM_RETURN_CODE"]).value_or(0) < 0;
    // Once the pad is closing, its answers no longer matter.
    if (isRefused && kPadCommands.contains(origin) && m_phase != Phase::closing)
        return losePad();
    if (origin == u"TOKEN_CMD_SEARCH_FOR_PADS") {
        m_padsFound = message.toObject().contains("TOKEN_PARAM_CONNECTED_PADS");
        // An empty search before a signature is started just means that no pad was found. While
        // the presence timer runs, it means that the pad has gone.
        if (!m_padsFound && m_presence.isActive() && m_phase == Phase::open)
            losePad();
    } else if (origin == u"TOKEN_CMD_OPEN_PAD") {
        // A number that the answer lacks leaves the earlier one standing.
        const auto take = [&](std::optional<double>& target, const QString& key) {
            if (const auto number = numberIn(message[key]))
                target = number;
        };
        take(m_geometry.dialogWidth, "TOKEN_PARAM_PAD_DIALOG_WIDTH");
        take(m_geometry.dialogHeight, "TOKEN_PARAM_PAD_DIALOG_HEIGHT");
        take(m_geometry.displayHeight, "TOKEN_PARAM_PAD_DISPLAY_HEIGHT");
        take(m_geometry.xResolution, "TOKEN_PARAM_PAD_X_RESOLUTION");
        take(m_geometry.yResolution, "TOKEN_PARAM_PAD_Y_RESOLUTION");
    } else if (origin == u"TOKEN_CMD_SIGNATURE_IMAGE") {
        const auto image =
            QByteArray::fromBase64(message["TOKEN_PARAM_FILE"].toString().toLatin1());
        if (!image.isEmpty())
            m_image = image;
        // A picture that arrives after the timeout is still kept, but must not start the closing
        // step anew. An empty one closes the pad without replacing `m_image`.
        if (m_phase == Phase::awaitingImage)
            closePad();
    }
}

void Signopad::takeEvent(const JsonValue& message) {
    const QString command = message["TOKEN_CMD"].toString();
    if (command == u"TOKEN_CMD_SIGNATURE_CANCEL")
        cancelSignature();
    else if (command == u"TOKEN_CMD_SIGNATURE_CONFIRM")
        confirmSignature();
    else if (command == u"TOKEN_CMD_SIGNATURE_RETRY")
        retrySignature();
    else if (command == u"TOKEN_CMD_SIGNATURE_POINT")
        addPoint(message["TOKEN_PARAM_POINT"]);
}

void Signopad::addPoint(const JsonValue& point) {
    const std::optional<double> x = numberIn(point["x"]);
    const std::optional<double> y = numberIn(point["y"]);
    // A point that lacks a coordinate is dropped. With a dialog that begins at 200, a y of 250 is
    // kept as 50.
    if (x && y)
        m_points.append({*x, *y - dialogTop(m_geometry)});
}

void Signopad::end(const QString& error) {
    if (error.isEmpty())
        logInfo("WebSocket connection closed.");
    else
        logInfo((m_handshakeDone ? "WebSocket error: " : "WebSocket connection failed! ") + error);
    // The member is null before the socket is hung up, so `isConnected` is already false during
    // the call.
    hangUp(*this, std::exchange(m_socket, nullptr));
    m_handshakeDone = false;
    m_heldFrames.clear();
    m_phase = Phase::open;
    // Dropping both timers keeps a step meant for this connection from reaching the next one.
    m_nextStep = {};
    m_presence = {};
    m_padsFound = false;
}

} // namespace quarn
