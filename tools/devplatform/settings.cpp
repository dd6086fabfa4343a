/*
 * Builds the service's settings from three layers: the values the object already holds, then
 * settings.json in the data directory, then the command line, where the later layer wins. The data
 * directory is settled first because the file lives in it. Failure at any stage is reported as
 * false with a text in error, and a request for help takes the same way out. Fields may have
 * changed by then, so a caller should not go on with an object whose parse failed.
 */
#include "settings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace orvane::platform {

namespace {

// Copies the known keys of the file into the settings and passes over the others. Returns false
// only if the file exists but cannot be read or does not hold a JSON object.
bool applyFile(Settings &s, const QString &path, QString *error) {
    QFile f(path);
    // Having no file is the normal case, and the current values stay.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object").arg(path);
        return false;
    }
    const QJsonObject o = doc.object();
    // Takes only real JSON numbers and converts them to the type of the field. With an absent key,
    // or a text such as "8", the field keeps its value and no error is raised.
    auto num = [&](const char *key, auto &target) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isDouble())
            target = static_cast<std::remove_reference_t<decltype(target)>>(v.toDouble());
    };
    num("seed", s.seed);
    num("catalogue_size", s.catalogueSize);
    num("token_lifetime_seconds", s.tokenLifetimeSeconds);
    num("refresh_lifetime_seconds", s.refreshLifetimeSeconds);
    num("moderation_delay_seconds", s.moderationDelaySeconds);
    num("fault_latency_ms", s.faultLatencyMs);
    num("fault_error_rate", s.faultErrorRate);
    num("fault_drop_rate", s.faultDropRate);
    num("fault_endless_rate", s.faultEndlessRate);
    num("fault_oversize_rate", s.faultOversizeRate);
    num("fault_oversize_bytes", s.faultOversizeBytes);
    num("fault_bomb_rate", s.faultBombRate);
    num("fault_bomb_bytes", s.faultBombBytes);
    // Takes only true and false; a 1 is passed over. Unlike the command-line switches, the file
    // can also turn a flag off.
    auto flag = [&](const char *key, bool &target) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isBool())
            target = v.toBool();
    };
    flag("fault_endless_manifest", s.faultEndlessManifest);
    flag("fault_endless_images", s.faultEndlessImages);
    flag("fault_markup", s.faultMarkup);
    flag("fault_bomb_images", s.faultBombImages);
    num("image_upload_cap_bytes", s.imageUploadCap);
    num("audio_upload_cap_bytes", s.audioUploadCap);
    if (o.value(QLatin1String("signing_key_file")).isString())
        s.signingKeyFile = o.value(QLatin1String("signing_key_file")).toString();
    if (o.value(QLatin1String("update_key_file")).isString())
        s.updateKeyFile = o.value(QLatin1String("update_key_file")).toString();
    if (o.value(QLatin1String("update_version")).isString())
        s.updateVersion = o.value(QLatin1String("update_version")).toString();
    // The object is turned back into compact JSON, because the manifest is kept as ready bytes and
    // not as a document.
    if (o.value(QLatin1String("update_manifest")).isObject())
        s.updateManifest = QJsonDocument(o.value(QLatin1String("update_manifest")).toObject())
                               .toJson(QJsonDocument::Compact);
    return true;
}

} // namespace

// The first argument must be the program's name, as the parser skips it. Options are declared,
// parsed, and then applied on top of the file.
bool Settings::parse(const QStringList &arguments, QString *error) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Stand-in platform service on 127.0.0.1"));
    p.addHelpOption();
    // Some of these locals, such as port and dataDir, hide the fields of the same name. Below, the
    // bare name is the option and this-> is needed to reach the field.
    const QCommandLineOption port({QStringLiteral("port")}, QStringLiteral("Port (0: a free one)"),
                                  QStringLiteral("port"));
    const QCommandLineOption dataDir({QStringLiteral("data-dir")}, QStringLiteral("Data directory"),
                                     QStringLiteral("dir"));
    const QCommandLineOption seedOpt({QStringLiteral("seed")}, QStringLiteral("Catalogue seed"),
                                     QStringLiteral("n"));
    const QCommandLineOption size({QStringLiteral("catalogue-size")},
                                  QStringLiteral("Number of tracks seeded at first start"),
                                  QStringLiteral("n"));
    const QCommandLineOption lifetime({QStringLiteral("token-lifetime")},
                                      QStringLiteral("Access token lifetime in seconds"),
                                      QStringLiteral("seconds"));
    const QCommandLineOption keyFile({QStringLiteral("signing-key-file")},
                                     QStringLiteral("File holding the token signing key"),
                                     QStringLiteral("path"));
    const QCommandLineOption manifest({QStringLiteral("update-manifest")},
                                      QStringLiteral("JSON file served as /download/version.json"),
                                      QStringLiteral("path"));
    const QCommandLineOption updateKey({QStringLiteral("update-key-file")},
                                       QStringLiteral("Key file that signs the demo installer"),
                                       QStringLiteral("path"));
    const QCommandLineOption updateVersion({QStringLiteral("update-version")},
                                           QStringLiteral("Version the built-in manifest offers"),
                                           QStringLiteral("version"));
    const QCommandLineOption makeKey({QStringLiteral("make-update-key")},
                                     QStringLiteral("Create an update signing key file (kept if "
                                                    "it exists), print its public key and end"),
                                     QStringLiteral("path"));
    const QCommandLineOption moderation({QStringLiteral("moderation-delay")},
                                        QStringLiteral("Seconds until a submission is moderated "
                                                       "(-1: never)"),
                                        QStringLiteral("seconds"));
    const QCommandLineOption latency({QStringLiteral("fault-latency")},
                                     QStringLiteral("Added latency of API answers in ms"),
                                     QStringLiteral("ms"));
    const QCommandLineOption errors({QStringLiteral("fault-error-rate")},
                                    QStringLiteral("Share (0..1) of API answers turned into 503"),
                                    QStringLiteral("share"));
    const QCommandLineOption drops({QStringLiteral("fault-drop-rate")},
                                   QStringLiteral("Share (0..1) of API connections dropped"),
                                   QStringLiteral("share"));
    const QCommandLineOption endless({QStringLiteral("fault-endless-rate")},
                                     QStringLiteral("Share (0..1) of API answers that never end"),
                                     QStringLiteral("share"));
    const QCommandLineOption endlessManifest({QStringLiteral("fault-endless-manifest")},
                                             QStringLiteral("The update manifest never ends"));
    const QCommandLineOption endlessImages({QStringLiteral("fault-endless-images")},
                                           QStringLiteral("Images never end"));
    const QCommandLineOption oversize(
        {QStringLiteral("fault-oversize-rate")},
        QStringLiteral("Share (0..1) of API answers padded to --fault-oversize-bytes"),
        QStringLiteral("share"));
    const QCommandLineOption oversizeBytes({QStringLiteral("fault-oversize-bytes")},
                                           QStringLiteral("Size of a padded API answer"),
                                           QStringLiteral("bytes"));
    const QCommandLineOption markup({QStringLiteral("fault-markup")},
                                    QStringLiteral("Catalogue texts carry markup"));
    const QCommandLineOption bomb({QStringLiteral("fault-bomb-rate")},
                                  QStringLiteral("Share (0..1) of API answers sent as a deflate "
                                                 "bomb"),
                                  QStringLiteral("share"));
    const QCommandLineOption bombImages({QStringLiteral("fault-bomb-images")},
                                        QStringLiteral("Images are sent as a deflate bomb"));
    const QCommandLineOption bombBytes({QStringLiteral("fault-bomb-bytes")},
                                       QStringLiteral("What a deflate bomb inflates to"),
                                       QStringLiteral("bytes"));
    // An option left out of this list would be refused as unknown when someone passes it.
    p.addOptions(
        {port,          dataDir,       seedOpt, size,  lifetime,   keyFile,         manifest,
         moderation,    latency,       errors,  drops, endless,    endlessManifest, endlessImages,
         oversize,      oversizeBytes, markup,  bomb,  bombImages, bombBytes,       updateKey,
         updateVersion, makeKey});
    // parse() reports a bad option to us, where process() would print it and end the program by
    // itself.
    if (!p.parse(arguments)) {
        *error = p.errorText();
        return false;
    }
    // Help is not an error, but it returns false with the help text in error, so the caller has a
    // single place to print and stop.
    if (p.isSet(QStringLiteral("help"))) {
        *error = p.helpText();
        return false;
    }

    // Comes from the command line or the default only: it has to be known before settings.json can
    // be found, so the file has no key for it.
    this->dataDir = p.isSet(dataDir)
                        ? p.value(dataDir)
                        : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/orvane-devplatform");
    // Succeeds as well when the directory is already there.
    if (!QDir().mkpath(this->dataDir)) {
        *error = QStringLiteral("cannot create the data directory %1").arg(this->dataDir);
        return false;
    }
    // Made absolute so that a relative --data-dir keeps its meaning if the working directory
    // changes later.
    this->dataDir = QDir(this->dataDir).absolutePath();
    // Must run before the options are applied; in the other order the file would overwrite what
    // was typed on the command line.
    if (!applyFile(*this, this->dataDir + QStringLiteral("/settings.json"), error))
        return false;

    bool ok = true;
    // Applies one numeric option if it was given; both bounds are allowed values. After the first
    // bad value the later calls do nothing, so error keeps the first complaint: "--port 70000"
    // gives "bad value for --port". The range is tested before the conversion, which drops a
    // fraction when the field is an integer.
    auto number = [&](const QCommandLineOption &o, auto &target, double lo, double hi) {
        if (!p.isSet(o) || !ok)
            return;
        bool fine = false;
        const double v = p.value(o).toDouble(&fine);
        if (!fine || v < lo || v > hi) {
            *error = QStringLiteral("bad value for --%1").arg(o.names().first());
            ok = false;
            return;
        }
        target = static_cast<std::remove_reference_t<decltype(target)>>(v);
    };
    number(port, this->port, 0, 65535);
    // Values pass through a double, which holds whole numbers exactly up to about 9e15. The limit
    // of 1e15 stays below that, so a seed arrives unchanged.
    number(seedOpt, this->seed, 0, 1e15);
    number(size, this->catalogueSize, 1, 2e6);
    number(lifetime, this->tokenLifetimeSeconds, 1, 1e9);
    // The lower bound is -1 and not 0 because -1 stands for never moderating.
    number(moderation, this->moderationDelaySeconds, -1, 1e9);
    number(latency, this->faultLatencyMs, 0, 60000);
    number(errors, this->faultErrorRate, 0, 1);
    number(drops, this->faultDropRate, 0, 1);
    number(endless, this->faultEndlessRate, 0, 1);
    number(oversize, this->faultOversizeRate, 0, 1);
    // A limit of 64e9 does not fit in 32 bits, so this field and the one for the bomb size need a
    // 64-bit type.
    number(oversizeBytes, this->faultOversizeBytes, 1, 64e9);
    number(bomb, this->faultBombRate, 0, 1);
    number(bombBytes, this->faultBombBytes, 1, 64e9);
    if (!ok)
        return false;
    // A switch can only turn a fault on. One that settings.json has set to true stays on, whatever
    // the command line says.
    faultEndlessManifest = faultEndlessManifest || p.isSet(endlessManifest);
    faultEndlessImages = faultEndlessImages || p.isSet(endlessImages);
    faultMarkup = faultMarkup || p.isSet(markup);
    faultBombImages = faultBombImages || p.isSet(bombImages);
    // The text options replace the value from the file only when given, so leaving one out does
    // not clear it.
    if (p.isSet(keyFile))
        signingKeyFile = p.value(keyFile);
    if (p.isSet(updateKey))
        updateKeyFile = p.value(updateKey);
    if (p.isSet(updateVersion))
        this->updateVersion = p.value(updateVersion);
    // Can be set from the command line only; settings.json has no key for it.
    if (p.isSet(makeKey))
        makeUpdateKey = p.value(makeKey);
    // Replaces a manifest taken from settings.json. A file that cannot be opened leaves an empty
    // document, which is not an object, so it ends in the same error as bad JSON.
    if (p.isSet(manifest)) {
        QFile f(p.value(manifest));
        const QJsonDocument doc =
            f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()) : QJsonDocument();
        if (!doc.isObject()) {
            *error = QStringLiteral("--update-manifest must name a JSON object file");
            return false;
        }
        updateManifest = doc.toJson(QJsonDocument::Compact);
    }
    return true;
}

} // namespace orvane::platform
