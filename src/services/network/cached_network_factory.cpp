#include "services/network/cached_network_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace orvane {

CachedNetworkFactory::CachedNetworkFactory(QString cacheDir, qint64 maxBytes)
    : cacheDir_(cacheDir.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                          QStringLiteral("/images")
                    : std::move(cacheDir))
    , maxBytes_(maxBytes) {}

// Called by the engine from its loader threads: each manager gets its own cache object over
// the same directory (QNetworkDiskCache writes whole files, so sharing the folder is safe).
QNetworkAccessManager *CachedNetworkFactory::create(QObject *parent) {
    auto *manager = new QNetworkAccessManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(cacheDir_);
    cache->setMaximumCacheSize(maxBytes_);
    manager->setCache(cache);
    return manager;
}

} // namespace orvane
