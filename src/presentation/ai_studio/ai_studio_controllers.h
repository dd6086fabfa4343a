#pragma once

#include "core/async/async_value.h"
#include "domain/repositories/catalog_inputs.h"
#include "presentation/ai_studio/upload_plan.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

namespace orvane {

class StudioRepository;

// Keys of the creator's list queries (AppScope::invalidate reloads the live ones).
namespace studiokeys {
inline const QString myArtists = QStringLiteral("myArtists");
inline const QString myBands = QStringLiteral("myBands");
inline const QString myTracks = QStringLiteral("myTracks");
inline const QString myPendingEdits = QStringLiteral("myPendingEdits");
inline const QString launchpadGenres = QStringLiteral("launchpadGenres");
} // namespace studiokeys

// A file on its way to the service: where it is (read as the request goes out) and its own
// name (sent as the part's file name).
using StudioFile = UploadFile;

// The album answer carried no text "id": the tracks have nowhere to go.
class AlbumIdTypeError : public std::exception {
public:
    const char *what() const noexcept override {
        return "type error: the created album has no text \"id\"";
    }
};

// The common frame of the six creator controllers: one operation at a time (a call while one
// runs is dropped), its outcome kept as state, and the controller's list query reloaded after
// a success. Operations never complete with an error. While an operation sends files, its
// progress is shown as one figure and cancel() stops it: the request under way is aborted and
// nothing further is sent; the operation then ends in the error form with CancelledFailure and
// cancelled() instead of failed(). What was created before stays (as after a failure).
class StudioController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Studio controllers are owned by AppScope")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY progressChanged)
    Q_PROPERTY(double sentBytes READ sentBytesValue NOTIFY progressChanged)
    Q_PROPERTY(double totalBytes READ totalBytesValue NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)

public:
    using RepositoryGetter = std::function<std::shared_ptr<StudioRepository>()>;
    using Invalidator = std::function<void(const QString &key)>;
    using Body = std::function<QCoro::Task<>(std::shared_ptr<StudioRepository>, UploadPlan)>;

    StudioController(RepositoryGetter repository, Invalidator invalidate, QString invalidates,
                     QObject *parent = nullptr);

    const AsyncValue<std::monostate> &state() const { return state_; }
    bool loading() const { return state_.isLoading(); }
    bool hasError() const { return state_.hasError(); }
    QString error() const;
    // The list query this controller reloads after a success.
    QString invalidates() const { return invalidates_; }

    // Whether the running operation is sending files; then the bytes of its requests sent so
    // far and in all ("12.3 MB of 48.0 MB").
    bool uploading() const;
    qint64 sentBytes() const;
    qint64 totalBytes() const;
    double sentBytesValue() const { return double(sentBytes()); }
    double totalBytesValue() const { return double(totalBytes()); }
    QString progressText() const;
    // Stops the running operation's upload; nothing when no upload runs.
    Q_INVOKABLE void cancel();

signals:
    void stateChanged();
    // Transitions the screens react to: loading -> data, loading -> error (a cancel included,
    // which emits cancelled() in place of failed()).
    void succeeded();
    void failed(const QString &message);
    void cancelled();
    void progressChanged();

protected:
    QCoro::Task<> run(Body body);

private:
    RepositoryGetter repository_;
    Invalidator invalidate_;
    QString invalidates_;
    AsyncValue<std::monostate> state_ = AsyncValue<std::monostate>::data({});
    std::optional<UploadPlan> plan_; // of the running operation
};

struct ArtistProfileRequest {
    std::optional<QString> bio;
    std::optional<StudioFile> cover;
    std::optional<QString> genreId;
    bool isAi = false;
    QString name;
    std::optional<StudioFile> photo;
};

class AiArtistCreateController : public StudioController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppScope")
public:
    AiArtistCreateController(RepositoryGetter repository, Invalidator invalidate,
                             QObject *parent = nullptr);
    QCoro::Task<> createArtistProfile(ArtistProfileRequest request);
};

struct BandMemberEntry {
    QString artistId;
    std::optional<QString> role;
};

struct BandRequest {
    std::optional<int> activeFrom;
    std::optional<QString> bio;
    std::optional<QString> genreId;
    QList<BandMemberEntry> members;
    QString name;
    std::optional<QString> originCity;
    std::optional<QString> originCountry;
    std::optional<StudioFile> photo;
};

class BandCreateController : public StudioController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppScope")
public:
    BandCreateController(RepositoryGetter repository, Invalidator invalidate,
                         QObject *parent = nullptr);
    QCoro::Task<> createBand(BandRequest request);
};

struct TrackReleaseRequest {
    QString artistId;
    StudioFile audio;
    std::optional<StudioFile> cover;
    int duration = 0;
    std::optional<QString> genreId;
    bool isExplicit = false;
    std::optional<QString> lyrics;
    std::optional<QString> lyricsAuthor;
    std::optional<QString> musicAuthor;
    std::optional<QString> releaseDate;
    QString title;
};

class TrackReleaseController : public StudioController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppScope")
public:
    TrackReleaseController(RepositoryGetter repository, Invalidator invalidate,
                           QObject *parent = nullptr);
    QCoro::Task<> submit(TrackReleaseRequest request);
};

struct AlbumReleaseRequest {
    QString artistId;
    QList<StudioFile> audio; // in release order
    std::optional<QString> bandId;
    std::optional<StudioFile> cover;
    std::optional<QString> genreId;
    std::optional<QString> releaseDate;
    QString title;
    QString tracksMeta;
};

class AlbumReleaseController : public StudioController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppScope")
public:
    AlbumReleaseController(RepositoryGetter repository, Invalidator invalidate,
                           QObject *parent = nullptr);
    QCoro::Task<> submit(AlbumReleaseRequest request);
};

struct TrackResubmitRequest {
    std::optional<StudioFile> audio;
    std::optional<StudioFile> cover;
    std::optional<QString> genreId;
    bool isExplicit = false;
    QString lyrics;
    QString title;
    QString trackId;
};

class TrackResubmitController : public StudioController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppScope")
public:
    TrackResubmitController(RepositoryGetter repository, Invalidator invalidate,
                            QObject *parent = nullptr);
    QCoro::Task<> resubmit(TrackResubmitRequest request);
};

struct PendingEditRequest {
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    QString entityId;
    QString entityType; // "ARTIST", "BAND" or "TRACK"
    std::optional<StudioFile> image;
};

class PendingEditController : public StudioController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppScope")
public:
    PendingEditController(RepositoryGetter repository, Invalidator invalidate,
                          QObject *parent = nullptr);
    QCoro::Task<> submitEdit(PendingEditRequest request);
};

} // namespace orvane
