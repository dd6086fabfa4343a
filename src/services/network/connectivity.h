#pragma once

#include <QCoroTask>
#include <QLoggingCategory>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QNetworkAccessManager;

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)

namespace orvane {

// Whether the platform can be reached, for the whole application. It goes offline when an API
// call fails in the transport (or the system reports no network) and comes back online once a
// light request to the API gets any answer: probed after 1 s, then at doubling intervals up to
// 30 s, and at once when the system reports the network back.
class Connectivity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The connectivity state is owned by AppScope")
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)

public:
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLastRetryMs = 30000;
    static constexpr int kProbeTimeoutMs = 5000;

    // `probeUrl` is any address of the API: an answer of any status means it is there.
    explicit Connectivity(QUrl probeUrl, QObject *parent = nullptr);
    ~Connectivity() override;

    bool online() const { return online_; }

    // An API call failed in the transport: offline until a probe answers.
    void reportTransportFailure();
    // An API call got an answer: the platform is there.
    void reportAnswer();
    // Probes now (a track could not load, the system says the network is back) and answers
    // whether the API answered.
    QCoro::Task<bool> check();
    // Follows the system's own view of the network where Qt has a backend for it.
    void followSystemNetwork();

signals:
    void onlineChanged(bool online);
    // Back online after having been offline.
    void reconnected();
    // An API call got its answer (reportAnswer): sent for each one, before the caller goes on
    // with it, so whoever waits for a reply to be read can wait for this.
    void answered();

private:
    void setOnline(bool online);
    void scheduleProbe();
    QCoro::Task<> probeLater();

    QUrl probeUrl_;
    std::unique_ptr<QNetworkAccessManager> http_;
    QTimer retry_;
    bool online_ = true;
    bool probing_ = false;
    int failures_ = 0;
};

} // namespace orvane
