#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// Runs the built orvane-devplatform on a free port, in its own data directory unless one is given.
class PlatformProcess {
public:
    explicit PlatformProcess(QStringList extraArgs = {}, QString dataDir = {});
    ~PlatformProcess();

    // Waits for the "listening on" line. A second start (after stop(), an outage) listens on
    // the same port with the same data.
    bool start();
    void stop();
    QString baseUrl() const { return baseUrl_; }
    QString dataDir() const { return dataDir_; }
    QByteArray output() const { return output_; }
    // Everything printed so far, taking in what arrived since start().
    QByteArray readOutput();
    qint64 processId() const { return process_.processId(); }

private:
    QStringList args_;
    std::unique_ptr<QTemporaryDir> ownDir_;
    QString dataDir_;
    QString baseUrl_;
    quint16 port_ = 0;
    QProcess process_;
    QByteArray output_;
};

struct HttpAnswer {
    int status = 0; // 0: no HTTP answer (connection failed)
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray &name) const;
    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

// A blocking HTTP helper over QNetworkAccessManager for the tests.
class HttpClient {
public:
    explicit HttpClient(QString baseUrl)
        : base_(std::move(baseUrl)) {}
    HttpAnswer send(const QByteArray &method, const QString &path, const QByteArray &body = {},
                    const QByteArray &token = {},
                    const QByteArray &contentType = "application/json",
                    const QList<QPair<QByteArray, QByteArray>> &headers = {});
    HttpAnswer get(const QString &path, const QByteArray &token = {}) {
        return send("GET", path, {}, token);
    }
    HttpAnswer post(const QString &path, const QByteArray &body, const QByteArray &token = {}) {
        return send("POST", path, body, token);
    }

    struct Part {
        QByteArray name;
        QByteArray fileName; // empty: a text field
        QByteArray data;
    };
    HttpAnswer multipart(const QString &path, const QList<Part> &parts, const QByteArray &token);

    // Signs up (when needed) and in; returns the access token.
    QByteArray signIn(const QString &email, const QString &password = QStringLiteral("secret123"));

private:
    QString base_;
    QNetworkAccessManager nam_;
};

// Test media.
QByteArray makePng(int width, int height);
QByteArray makeWav(int seconds);
