#include "services/network/cached_network_factory.h"

#include "services/network/reply_limit.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QStandardPaths>

namespace orvane {

CachedNetworkFactory::CachedNetworkFactory(QString cacheDir, qint64 maxBytes)
    : cacheDir_(cacheDir.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                          QStringLiteral("/images")
                    : std::move(cacheDir))
    , maxBytes_(maxBytes) {}

namespace {

// Every image answer is capped: an endless or inflating cover gives the placeholder instead of
// filling memory.
class CappedNetworkAccessManager : public QNetworkAccessManager {
public:
    CappedNetworkAccessManager(qint64 maxAnswerBytes, QObject *parent)
        : QNetworkAccessManager(parent)
        , maxAnswerBytes_(maxAnswerBytes) {}

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override {
        QNetworkRequest capped(request);
        capped.setMaximumRedirectsAllowed(answer_caps::kRedirects);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, capped, outgoingData);
        new ReplyLimit(reply, maxAnswerBytes_);
        return reply;
    }

private:
    qint64 maxAnswerBytes_;
};

} // namespace

// Called by the engine from its loader threads: each manager gets its own cache object over
// the same directory (QNetworkDiskCache writes whole files, so sharing the folder is safe).
QNetworkAccessManager *CachedNetworkFactory::create(QObject *parent) {
    auto *manager = new CappedNetworkAccessManager(answer_caps::kImage, parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(cacheDir_);
    cache->setMaximumCacheSize(maxBytes_);
    manager->setCache(cache);
    return manager;
}

} // namespace orvane
