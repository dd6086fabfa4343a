#pragma once

#include "core/models/gadget_list_model.h"
#include "services/downloads/download_store.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

Q_DECLARE_LOGGING_CATEGORY(lcDownloads)

namespace orvane {

class BillingRepository;
class CatalogRepository;
class Connectivity;
class DownloadTransfer;

// What the views show of one downloaded (or downloading) collection.
struct DownloadCollectionView {
    Q_GADGET
    QML_VALUE_TYPE(downloadCollectionView)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString collectionId MEMBER collectionId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString coverUrl MEMBER coverUrl CONSTANT)
    Q_PROPERTY(int trackCount MEMBER trackCount CONSTANT)
    Q_PROPERTY(int doneCount MEMBER doneCount CONSTANT)
    Q_PROPERTY(int failedCount MEMBER failedCount CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(bool listed MEMBER listed CONSTANT)
    Q_PROPERTY(bool complete MEMBER complete CONSTANT)
    Q_PROPERTY(qint64 bytes MEMBER bytes CONSTANT)

public:
    QString key;          // "playlist:12"
    QString kind;         // "liked", "playlist" or "album"
    QString collectionId; // empty for Liked Songs
    QString title;
    QString coverUrl;      // the downloaded cover (a local file), empty until it is there
    int trackCount = 0;    // tracks to download
    int doneCount = 0;     // of them complete
    int failedCount = 0;   // of them that could not be downloaded this time
    double progress = 0.0; // 0 to 1, bytes of the files under way included
    bool listed = false;   // the track list has been read
    bool complete = false; // listed, and every track is here
    qint64 bytes = 0;      // on disk

    bool operator==(const DownloadCollectionView &) const = default;
};

// The listener's offline music: collections (Liked Songs, playlists, albums) whose audio and
// covers are downloaded into the signed-in user's own folder under the data folder, at most two
// files at a time, each resumed after an interruption and used only when complete. It follows
// the session (another user sees only their own downloads; a guest none), the plan (downloads
// start only while the plan includes them; a plan that no longer does removes them) and a size
// limit over every account's downloads on this computer (the oldest collections go first).
// The player asks localAudioFile() for each track it opens.
class DownloadManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Downloads belong to AppScope")
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    Q_PROPERTY(orvane::DownloadManager::Plan plan READ plan NOTIFY planChanged)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY planChanged)
    // Why a download cannot start now; empty when it can.
    Q_PROPERTY(QString blockedReason READ blockedReason NOTIFY planChanged)
    Q_PROPERTY(bool active READ active NOTIFY progressChanged)
    Q_PROPERTY(int filesDone READ filesDone NOTIFY progressChanged)
    Q_PROPERTY(int filesWanted READ filesWanted NOTIFY progressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesUsed READ bytesUsed NOTIFY usageChanged)
    Q_PROPERTY(qint64 limitBytes READ limitBytes WRITE setLimitBytes NOTIFY limitChanged)
    Q_PROPERTY(orvane::GadgetListModelBase *collections READ collectionsModel CONSTANT)
    Q_PROPERTY(int collectionCount READ collectionCount NOTIFY collectionsChanged)

public:
    enum class Plan { Unknown, Included, NotIncluded };
    Q_ENUM(Plan)

    static constexpr qint64 kGB = 1000LL * 1000 * 1000;
    static constexpr qint64 kDefaultLimitBytes = 10 * kGB;
    static constexpr int kMaxParallel = 2;
    // Failures in a row, without a byte gained, before a file is given up for this run.
    static constexpr int kMaxFruitlessAttempts = 5;
    static constexpr const char *kLimitSetting = "downloads/limitBytes";

    using RepositoryGetter = std::function<std::shared_ptr<CatalogRepository>()>;
    using BillingGetter = std::function<std::shared_ptr<BillingRepository>()>;

    struct Options {
        QString root;         // the downloads folder; default: "downloads" in the data folder
        QString settingsFile; // where the size limit is kept; default: the application's
        RepositoryGetter catalog;
        BillingGetter billing;
        QPointer<Connectivity> connectivity; // none: always online
        std::chrono::milliseconds firstRetry = std::chrono::seconds(1);
        std::chrono::milliseconds lastRetry = std::chrono::seconds(60);
        int inactivityTimeoutMs = 60000;
    };

    explicit DownloadManager(Options options, QObject *parent = nullptr);
    ~DownloadManager() override;

    static QString defaultRoot();

    // The signed-in user (empty: signed out): their downloads are loaded, another's put away.
    void setUser(const QString &userId);
    QString userId() const { return userId_; }
    bool signedIn() const { return folder_.isValid(); }
    // What the billing account of `userId` says (absent: it did not say).
    void applyPlan(const QString &userId, std::optional<bool> canDownload);
    // Reads the plan from the billing service now.
    QCoro::Task<> checkPlan();
    // Reads it unless it is known (a download switch is shown).
    Q_INVOKABLE void ensurePlanKnown();

    Plan plan() const { return plan_; }
    bool canDownload() const { return signedIn() && plan_ == Plan::Included; }
    QString blockedReason() const;
    bool active() const;
    int filesDone() const { return filesDone_; }
    int filesWanted() const { return filesWanted_; }
    double progress() const;
    qint64 bytesUsed() const { return bytesUsed_; }
    // Every account's downloads on this computer: what the limit bounds.
    qint64 bytesOnDevice() const { return bytesUsed_ + otherBytes_; }
    qint64 limitBytes() const { return limit_; }
    void setLimitBytes(qint64 bytes);

    GadgetListModelBase *collectionsModel() { return &collectionsModel_; }
    int collectionCount() const { return int(index_.collections.size()); }
    const DownloadIndex &index() const { return index_; }
    const DownloadFolder &folder() const { return folder_; }
    std::optional<DownloadCollectionView> view(const QString &key) const;

    // Switches a collection on (answers false, with a notice, when it cannot start: signed
    // out, or a plan without downloads) or off (its files go unless another collection has
    // them). `imageUrl` is the collection's cover as the service gave it.
    QCoro::Task<bool> setDownloaded(DownloadKind kind, QString id, QString title,
                                    std::optional<QString> imageUrl, bool on);
    Q_INVOKABLE void setDownloaded(const QString &kind, const QString &id, const QString &title,
                                   const QString &imageUrl, bool on);
    Q_INVOKABLE bool isDownloaded(const QString &kind, const QString &id) const;
    bool isDownloaded(DownloadKind kind, const QString &id) const;
    // Reads the collection's track list again (its page was opened, a like changed).
    Q_INVOKABLE void refreshCollection(const QString &kind, const QString &id);
    void refreshAll();
    // A collection's tracks as a list already on screen has them (Liked Songs after a like).
    void updateCollection(DownloadKind kind, const QString &id, const QList<Track> &tracks);
    // Everything of the signed-in user goes.
    Q_INVOKABLE void removeAll();
    // The collection's tracks whose audio is here, ready for playTracks (covers point at the
    // downloaded files).
    Q_INVOKABLE QVariantList playableTracks(const QString &kind, const QString &id) const;
    QList<Track> playableTrackList(const QString &key) const;

    // The complete, verified audio file of a track of the signed-in user, if there is one.
    std::optional<QString> localAudioFile(const QString &trackId) const;
    // The folder every user's downloads lie in.
    QString root() const { return options_.root; }

    // Nothing runs or waits to run (tests, the benchmark).
    bool idle() const;
    bool isOnline() const { return online(); }
    // Why a track's audio could not be downloaded this time (empty when nothing went wrong).
    QString failureReason(const QString &trackId) const;
    // Transfers running now (never more than kMaxParallel).
    int runningTransfers() const { return int(transfers_.size()); }

signals:
    void userChanged();
    void planChanged();
    void progressChanged();
    void usageChanged();
    void limitChanged();
    void collectionsChanged();
    void collectionChanged(const QString &key);
    // Something the listener is told (a plan that lost downloads, the size limit).
    void notice(const QString &text);
    // A read of the plan ended (whatever it found).
    void planChecked();

private:
    struct FileRef {
        enum class Kind { Audio, Cover } kind = Kind::Audio;
        QString id; // track id or cover stem
        QString key() const;
    };
    struct Trouble {
        int attempts = 0;
        bool permanent = false; // not tried again until the next listing or reconnection
        qint64 retryAtMs = 0;
        QString reason;
    };

    void loadUser();
    void pump();
    std::optional<FileRef> nextFile() const;
    bool wanted(const FileRef &file) const;
    DownloadFile *fileState(const FileRef &file);
    const DownloadFile *fileState(const FileRef &file) const;
    QString pathOf(const FileRef &file) const;
    void startTransfer(const FileRef &file);
    void onTransferFinished(const QString &key);
    // When a file is given up for this run: at once, after kMaxFruitlessAttempts failures in a
    // row that gained nothing, or never (a broken connection).
    enum class Give { Now, AfterAttempts, Never };
    void noteTrouble(const FileRef &file, const QString &reason, Give give, bool progressed);
    void scheduleRetry();
    void cancelTransfer(const QString &fileKey, bool deletePart);
    QCoro::Task<> listCollection(QString key);
    // Applies a collection's new track list; files nobody lists any more go.
    void applyListing(const QString &key, const QList<Track> &tracks);
    void dropUnused();
    void removeFiles(const FileRef &file);
    qint64 removeCollectionFiles(const QString &key);
    void enforceLimit();
    // Bytes the signed-in user's files take, parts included (as far as this run knows).
    qint64 ownBytes() const;
    qint64 otherUsersBytes() const;
    void setPlan(Plan plan);
    void scheduleSave();
    void saveNow();
    void schedulePublish();
    void publish();
    void onOnlineChanged(bool online);
    bool online() const;

    Options options_;
    std::unique_ptr<QNetworkAccessManager> http_;
    QString userId_;
    DownloadFolder folder_;
    DownloadIndex index_;
    quint64 generation_ = 0; // a new user starts a new generation: older listings are dropped
    Plan plan_ = Plan::Unknown;
    bool checkingPlan_ = false;
    bool planUnclear_ = false; // the last answer did not say
    qint64 limit_ = kDefaultLimitBytes;
    qint64 otherBytes_ = 0;
    QHash<QString, DownloadTransfer *> transfers_; // by FileRef::key()
    QHash<QString, qint64> partBytes_;             // bytes of incomplete files on disk
    QHash<QString, Trouble> troubles_;
    QHash<QString, bool> listing_; // collections whose track list is being read
    QTimer retryTimer_;
    QTimer saveTimer_;
    QTimer publishTimer_;
    QHash<QString, DownloadCollectionView> views_;
    GadgetListModel<DownloadCollectionView> collectionsModel_{
        "collection", [](const DownloadCollectionView &v) { return v.key; }, this};
    int filesDone_ = 0;
    int filesWanted_ = 0;
    double partialFiles_ = 0.0; // the shares of the wanted audio files under way
    qint64 bytesUsed_ = 0;
};

} // namespace orvane
