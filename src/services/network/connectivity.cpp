/*
 * Tracks whether one probe address can be reached as a single online flag, fed by callers'
 * reports, by its own probes and by system network changes. A failure while online clears the flag
 * and starts a one-shot timer; the probe it leads to either restores the flag through reportAnswer
 * or raises the failure count and starts the timer again. The flag changes in setOnline alone, and
 * probing_ keeps the timer from starting while a probe is in flight.
 */
#include "services/network/connectivity.h"

#include "core/utils/backoff.h"
#include "services/network/reply_limit.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

Q_LOGGING_CATEGORY(lcNetwork, "orvane.network")

namespace orvane {

Connectivity::Connectivity(QUrl probeUrl, QObject *parent)
    : QObject(parent)
    , probeUrl_(std::move(probeUrl))
    , http_(std::make_unique<QNetworkAccessManager>()) {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] { probeLater(); });
}

Connectivity::~Connectivity() = default;

void Connectivity::setOnline(bool online) {
    if (online == online_)
        return;
    // Set before the signals, so a slot that reads online() sees the new state.
    online_ = online;
    qCInfo(lcNetwork).noquote() << (online ? "Back online"
                                           : "Offline: the platform is unreachable");
    emit onlineChanged(online);
    if (online)
        emit reconnected();
}

void Connectivity::reportTransportFailure() {
    // While already offline the backoff goes on as it is: ten failing calls in a row do not put
    // the wait back to its first step.
    if (!online_)
        return;
    failures_ = 0;
    setOnline(false);
    scheduleProbe();
}

void Connectivity::reportAnswer() {
    retry_.stop();
    failures_ = 0;
    setOnline(true);
    emit answered();
}

void Connectivity::scheduleProbe() {
    if (!online_ && !probing_)
        retry_.start(backoffMs(failures_, kFirstRetryMs, kLastRetryMs));
}

QCoro::Task<> Connectivity::probeLater() {
    co_await check();
}

QCoro::Task<bool> Connectivity::check() {
    QPointer<Connectivity> self(this);
    QNetworkRequest request(probeUrl_);
    request.setTransferTimeout(kProbeTimeoutMs);
    request.setRawHeader("Accept", "application/json");
    // A redirect is not followed: its 3xx status already counts as an answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    probing_ = true;
    retry_.stop();
    std::unique_ptr<QNetworkReply> reply(http_->get(request));
    new ReplyLimit(reply.get(), answer_caps::kManifest); // the status is all it needs
    co_await qCoro(reply.get()).waitForFinished();
    if (!self)
        co_return false;
    probing_ = false;
    // Any status is an answer; only a transport failure leaves it unknown.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (answered) {
        reportAnswer();
    } else {
        // Counted before scheduling, so the first failed probe passes 1 to backoffMs, where the
        // wait after going offline passed 0.
        ++failures_;
        setOnline(false);
        scheduleProbe();
    }
    co_return answered;
}

void Connectivity::followSystemNetwork() {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        qCInfo(lcNetwork) << "No system network information here: API calls alone tell";
        return;
    }
    QNetworkInformation *info = QNetworkInformation::instance();
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                if (reachability == QNetworkInformation::Reachability::Disconnected) {
                    reportTransportFailure();
                } else if (!online_ && !probing_) {
                    failures_ = 0;
                    probeLater();
                }
            });
}

} // namespace orvane
