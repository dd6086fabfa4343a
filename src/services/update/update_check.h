#pragma once

#include "services/update/update_service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace orvane {

// The update check for the whole run: checks once, keeps the answer, and runs the download
// for the card. `downloading` is cleared again after a failed download so "Update" can be
// pressed again.
class UpdateCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The update check is owned by AppScope")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)

public:
    explicit UpdateCheck(std::shared_ptr<UpdateService> service, QObject *parent = nullptr);

    // Starts the check the first time it is called; later calls do nothing.
    Q_INVOKABLE void ensureChecked();
    Q_INVOKABLE void install();

    bool checked() const { return started_ && !loading_; }
    bool loading() const { return loading_; }
    bool available() const { return info_.has_value(); }
    QString version() const { return info_ ? info_->version : QString(); }
    QString notes() const { return info_ ? info_->notes.value_or(QString()) : QString(); }
    bool downloading() const { return downloading_; }
    const std::optional<UpdateInfo> &info() const { return info_; }

signals:
    void changed();
    void downloadFailed();

private:
    QCoro::Task<> runCheck();
    QCoro::Task<> runInstall();

    std::shared_ptr<UpdateService> service_;
    std::optional<UpdateInfo> info_;
    bool started_ = false;
    bool loading_ = false;
    bool downloading_ = false;
};

} // namespace orvane
