#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class DownloadManager;

// The download state of one collection, for its "Download" switch and badges:
//   CollectionDownload { manager: AppScope.downloads; kind: "playlist"; collectionId: id }
// Each instance follows only its own collection.
class CollectionDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::DownloadManager *manager READ manager WRITE setManager NOTIFY managerChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY keyChanged)
    Q_PROPERTY(QString collectionId READ collectionId WRITE setCollectionId NOTIFY keyChanged)
    Q_PROPERTY(bool downloaded READ downloaded NOTIFY changed) // switched on
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed) // switched on, not complete
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY changed)
    Q_PROPERTY(int trackCount READ trackCount NOTIFY changed)
    Q_PROPERTY(int failedCount READ failedCount NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // Whether the switch may be used now: always to switch off; to switch on only when the
    // plan includes downloads.
    Q_PROPERTY(bool canToggle READ canToggle NOTIFY changed)
    // Why it may not (empty when it may).
    Q_PROPERTY(QString blockedReason READ blockedReason NOTIFY changed)
    // Whether the reason is the plan (the view then offers the Subscription page).
    Q_PROPERTY(bool planBlocks READ planBlocks NOTIFY changed)

public:
    explicit CollectionDownload(QObject *parent = nullptr);

    DownloadManager *manager() const { return manager_; }
    void setManager(DownloadManager *manager);
    QString kind() const { return kind_; }
    void setKind(const QString &kind);
    QString collectionId() const { return collectionId_; }
    void setCollectionId(const QString &id);

    bool downloaded() const { return downloaded_; }
    bool complete() const;
    bool downloading() const { return downloaded_ && !complete(); }
    double progress() const;
    int doneCount() const;
    int trackCount() const;
    int failedCount() const;
    QString statusText() const;
    bool canToggle() const;
    QString blockedReason() const;
    bool planBlocks() const;

    // The switch: `title` and `imageUrl` name the collection in the library offline.
    Q_INVOKABLE void setDownloaded(bool on, const QString &title, const QString &imageUrl);

signals:
    void managerChanged();
    void keyChanged();
    void changed();

private:
    QString key() const;
    void update();

    QPointer<DownloadManager> manager_;
    QString kind_;
    QString collectionId_;
    bool downloaded_ = false;
};

} // namespace orvane
