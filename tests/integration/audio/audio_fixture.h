/*
 * Builds audio test data in memory: a tone is synthesised, given a WAV header and registered on a
 * test server, and the returned URL can go into a track for a player to open.
 */
#pragma once

#include "domain/entities/track.h"
#include "fixtures/test_http_server.h"

#include <QByteArray>
#include <QDateTime>
#include <QtEndian>
#include <cmath>
#include <optional>

namespace orvane::test {

// A sine tone as a WAV file: 8 kHz mono 16-bit keeps a few seconds small.
inline QByteArray makeWav(double seconds, double frequency = 440.0) {
    constexpr int rate = 8000;
    // A fraction of a sample is cut off: 1.5 s gives 12000 samples, so 24000 bytes.
    const int samples = int(seconds * rate);
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const auto v = qint16(8000 * std::sin(2 * M_PI * frequency * i / rate));
        qToLittleEndian<qint16>(v, pcm.data() + 2 * i);
    }
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian<quint16>(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    // Counts what follows this field, 36 header bytes plus the samples: 16036 for one second.
    u32(quint32(36 + pcm.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Bytes per second, 16000 here; it must change together with the channel count or sample width
    // below.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(quint32(pcm.size()));
    out.append(pcm);
    return out;
}

// Serves a WAV under /music-files/<name>.wav with byte ranges; answers its URL.
inline QString serveWav(TestHttpServer &server, const QString &name, double seconds) {
    const QString path = QStringLiteral("/music-files/") + name + QStringLiteral(".wav");
    server.on("GET", path, ScriptedResponse::bytes(makeWav(seconds), "audio/wav"));
    return server.url(path);
}

// Passing nullopt as audioUrl gives a track without audio; id "t0" yields the title "Track t0".
inline Track makeTrack(const QString &id, std::optional<QString> audioUrl,
                       std::optional<QDateTime> releaseDate = std::nullopt) {
    Track t;
    t.id = id;
    t.title = QStringLiteral("Track ") + id;
    t.audioUrl = std::move(audioUrl);
    t.releaseDate = std::move(releaseDate);
    return t;
}

} // namespace orvane::test
