#pragma once

#include "app/models/json/json_value.h"
#include "core/clock.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QUrl>

#include <optional>

class QWebSocket;

namespace quarn {

/// Where the signature-pad service listens.
struct SignopadSettings {
    QUrl url = QUrl("wss://127.0.0.1:49494");
    /// A PEM file with the service's certificate, for one that the system does not trust.
    QString certificateFile = {};
};

/// What an opened pad says about its screen and its sensor.
struct PadGeometry {
    std::optional<double> dialogWidth;
    std::optional<double> dialogHeight;
    std::optional<double> displayHeight;
    std::optional<double> xResolution;
    std::optional<double> yResolution;
};

/// The client of the service that drives a signature pad on this computer. It connects on demand
/// and never by itself; its users poll its state.
class Signopad final : public QObject {
public:
    explicit Signopad(SignopadSettings settings = {});
    ~Signopad() override;

    /// Does nothing while connected. Commands given during the handshake are sent after it.
    void connect();
    void searchForPads();
    void openPad();
    /// Shows the signing dialog with `text` on the pad.
    void startSignature(const QString& text);
    /// Fetches the signature's picture, then closes the pad and the connection.
    void confirmSignature();
    /// Closes the pad and the connection without a picture. Once a signature is confirmed it is
    /// too late for that, and the call does nothing.
    void cancelSignature();
    void retrySignature();

    /// True from `connect` on, already during the handshake.
    bool isConnected() const { return m_socket != nullptr; }
    bool padsFound() const { return m_padsFound; }
    /// Whether the pad went away since the last `connect`: the service refused a command for it,
    /// or no longer found it while it waited for a signature. The connection is closed then, and
    /// nothing that needs the pad works before the next `connect`.
    bool padLost() const { return m_padLost; }
    /// The picture of the signature confirmed since the last `connect`.
    const std::optional<QByteArray>& signatureImage() const { return m_image; }
    /// Kept from the first opened pad on.
    const PadGeometry& geometry() const { return m_geometry; }
    /// The pen's positions since the last `connect` or retry, in the sensor's units.
    const QList<QPointF>& paintedPoints() const { return m_points; }

private:
    void send(const QString& command, JsonObject parameters);
    void sendHeldFrames();
    void read(const QString& frame);
    void takeAnswer(const JsonValue& message);
    void takeEvent(const JsonValue& message);
    void addPoint(const JsonValue& point);
    void requestImage();
    void closePad();
    /// While a signature is given, asks now and then whether the pad is still there: the
    /// service says nothing by itself when it is unplugged.
    void watchPresence();
    void losePad();
    void end(const QString& error);

    /// The steps from a signature to the closed connection.
    enum class Phase { open, confirming, awaitingImage, closing };

    SignopadSettings m_settings;
    QWebSocket* m_socket = nullptr;
    bool m_handshakeDone = false;
    QStringList m_heldFrames;
    Phase m_phase = Phase::open;
    Timer m_nextStep;
    bool m_padsFound = false;
    bool m_padLost = false;
    Timer m_presence;
    std::optional<QByteArray> m_image;
    PadGeometry m_geometry;
    QList<QPointF> m_points;
};

} // namespace quarn
