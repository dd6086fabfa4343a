#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

namespace orvane {

// Gives the QML engine network managers that keep downloaded images in a disk cache, so a
// page revisited (or the next run) shows covers without downloading them again.
class CachedNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    // An empty directory means the application's cache location.
    explicit CachedNetworkFactory(QString cacheDir = {}, qint64 maxBytes = 200LL * 1024 * 1024);

    QNetworkAccessManager *create(QObject *parent) override;
    QString cacheDir() const { return cacheDir_; }

private:
    QString cacheDir_;
    qint64 maxBytes_;
};

} // namespace orvane
