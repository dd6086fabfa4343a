#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace orvane {

// A request to stop a running operation, shared by whoever may stop it (a Cancel button) and
// whatever runs it (a request in flight aborts on cancelled()). Cancelling is final.
class CancelToken : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isCancelled() const { return cancelled_; }
    // The first call emits cancelled(); later calls change nothing.
    void cancel();

signals:
    void cancelled();

private:
    bool cancelled_ = false;
};

// How a caller follows one upload: the request's progress (bytes of its body sent, of its
// total) and a token that stops it. Both are optional.
struct UploadControl {
    std::function<void(qint64 sent, qint64 total)> onProgress;
    std::shared_ptr<CancelToken> cancel;
};

} // namespace orvane
