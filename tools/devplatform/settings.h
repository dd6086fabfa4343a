#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvane::platform {

// Everything the service can be told at start: command-line options override the optional
// settings file "settings.json" in the data directory (see README.md).
struct Settings {
    quint16 port = 47800;
    QString dataDir;
    quint64 seed = 1;
    int catalogueSize = 200;
    qint64 tokenLifetimeSeconds = 3600;
    qint64 refreshLifetimeSeconds = 30 * 24 * 3600;
    QString signingKeyFile;    // empty: "signing.key" in the data directory, made at first start
    QByteArray updateManifest; // JSON object text; empty: the built-in manifest
    // The demo installer's signing key (see update_signing.h); empty: "update-signing.key" in
    // the data directory when it exists, else the installer goes unsigned.
    QString updateKeyFile;
    QString updateVersion = QStringLiteral("1.0.6"); // what the built-in manifest offers
    QString makeUpdateKey; // --make-update-key: create this key file, print its public key, end
    int moderationDelaySeconds = 5; // -1: submissions stay pending
    int faultLatencyMs = 0;
    double faultErrorRate = 0.0; // share of API answers replaced by a 503
    double faultDropRate = 0.0;  // share of API requests whose connection is dropped
    // Hostile answers (see README.md).
    double faultEndlessRate = 0.0;     // share of API answers whose body never ends
    bool faultEndlessManifest = false; // the update manifest never ends
    bool faultEndlessImages = false;   // images under /music-files/ never end
    double faultOversizeRate = 0.0;    // share of API answers padded to faultOversizeBytes
    qint64 faultOversizeBytes = 256LL * 1024 * 1024;
    bool faultMarkup = false;     // catalogue texts of API answers carry markup
    double faultBombRate = 0.0;   // share of API answers sent as a deflate bomb
    bool faultBombImages = false; // images under /music-files/ are sent as a deflate bomb
    qint64 faultBombBytes = 1024LL * 1024 * 1024; // what a bomb inflates to
    qint64 imageUploadCap = 10 * 1024 * 1024;
    qint64 audioUploadCap = 100 * 1024 * 1024;
    QString baseUrl; // "http://127.0.0.1:<port>", known once listening

    // Parses the command line (program name first). On a usage error returns false with a text.
    bool parse(const QStringList &arguments, QString *error);
};

} // namespace orvane::platform
