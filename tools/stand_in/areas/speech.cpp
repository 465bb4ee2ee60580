/*
 * Stands in for speech with a hummed note per word. A client posts texts and gets back one address
 * for each, with the text itself in the query; fetching the address makes the sound. No state
 * links the two steps, so an address works at any time and the same text always sounds the same.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarn::stand_in {
namespace {

constexpr int samplesPerSecond = 16'000;
constexpr qsizetype mostWords = 12;

/// A soft note as long as the word, at a pitch of the pentatonic scale that the word picks.
void hum(QDataStream& samples, const QString& word) {
    constexpr double pitches[] = {220.0, 246.9, 277.2, 329.6, 370.0};
    constexpr double pi = std::numbers::pi;
    // The first letter's code picks the pitch: "A" is 65, and 65 % 5 = 0 gives 220 Hz. The word
    // must not be empty.
    const double pitch = pitches[word.front().unicode() % std::size(pitches)];
    // Each letter counts a thirtieth of a second, within 4 to 10 letters. Six letters make 16000 *
    // 6 / 30 = 3200 samples, or 0.2 seconds.
    const int count = samplesPerSecond * std::clamp(int(word.size()), 4, 10) / 30;
    for (int index = 0; index < count; ++index) {
        // Half a sine wave over the word lets the note swell from silence and fade again, so that
        // words join without a click. The peak of 5000 fits well into 16 bits.
        const double loudness = 5000 * std::sin(pi * index / count);
        samples << qint16(loudness * std::sin(2 * pi * pitch * index / samplesPerSecond));
    }
}

/// A WAV file of 16-bit mono samples.
QByteArray waveFile(const QByteArray& samples) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size counts all that follows this field: 4 bytes of "WAVE", 8 + 16 of the format chunk
    // and 8 of the data chunk's head make 36, then the samples.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(samplesPerSecond)
        << quint32(2 * samplesPerSecond) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    return file + samples;
}

Response audio(Server&, const Request& request) {
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Skipping empty parts keeps the precondition of hum. Twelve words of at most a third of a
    // second limit the sound to 4 seconds; a text without words gives a file with no samples.
    for (const QString& word :
         request.query("text").split(' ', Qt::SkipEmptyParts).mid(0, mostWords))
        hum(out, word);
    return Response::bytes(waveFile(samples), "audio/wav");
}

Response audioAddresses(Server& server, const Request& request) {
    requireFields(request.json(), {{"values", QJsonValue::Array}});
    QJsonArray addresses;
    for (const QJsonValue text : request.json("values").toArray())
        addresses.append(
            QString(server.url() + "speech.wav?text=" + QUrl::toPercentEncoding(text.toString())));
    return QJsonObject{{"values", addresses}};
}

} // namespace

void addSpeech(Server& server) {
    server.route("POST text-to-speech", Access::anyone, audioAddresses);
    server.route("GET speech.wav", Access::anyone, audio);
}

} // namespace quarn::stand_in
