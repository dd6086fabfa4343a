#pragma once

#include "core/async/cancel_token.h"
#include "domain/repositories/catalog_inputs.h"

#include <QList>
#include <functional>
#include <memory>

namespace orvane {

// The uploads of one studio operation, followed as one figure. Every request the operation will
// send is planned before the first goes out, so the total is known from the start; each
// request's progress then counts into it, its real body size replacing its files' sizes once
// the transport reports it. One cancel stops the request under way, and the operation checks it
// before each further step. A copy is the same plan.
class UploadPlan {
public:
    // `changed` is called when the figures move by a tenth of a megabyte or more, or end.
    explicit UploadPlan(std::function<void()> changed = {});

    // Plans a request carrying `files` (their sizes on disk now) and answers its control.
    UploadControl request(const QList<UploadFile> &files);
    // Every planned request has been answered: what the operation still does sends no file.
    void finish();
    bool isFinished() const;

    qint64 sent() const;
    qint64 total() const;

    void cancel();
    bool isCancelled() const;
    // Throws CancelledFailure once cancelled, so the operation takes no further step.
    void checkNotCancelled() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace orvane
