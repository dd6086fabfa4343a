/*
 * Adds up the progress of several upload requests in one State and reports it through a callback.
 * request() appends an entry and returns a control whose progress callback updates that entry,
 * after which notify() decides whether the new sums are worth reporting. Copies of a plan share
 * the State and its cancel token, so cancelling one cancels all.
 */
#include "presentation/ai_studio/upload_plan.h"

#include "core/errors/failure.h"

#include <QFileInfo>

namespace orvane {

namespace {
// The figures are shown with one decimal of a megabyte: smaller steps change nothing visible.
constexpr qint64 kNotifyStep = 1024 * 1024 / 10;
} // namespace

struct UploadPlan::State {
    struct Request {
        qint64 sent = 0;
        qint64 total = 0;
    };
    QList<Request> requests;
    bool finished = false;
    std::shared_ptr<CancelToken> token = std::make_shared<CancelToken>();
    std::function<void()> changed;
    qint64 shownSent = -1;
    qint64 shownTotal = -1;

    qint64 sent() const {
        qint64 sum = 0;
        for (const Request &r : requests)
            sum += r.sent;
        return sum;
    }
    qint64 total() const {
        qint64 sum = 0;
        for (const Request &r : requests)
            sum += r.total;
        return sum;
    }
    void notify(bool always) {
        const qint64 s = sent();
        const qint64 t = total();
        // The step is 104857 bytes: going from 104000 to 105000 sent crosses a multiple and is
        // reported, going on to 200000 is not. A changed total or the moment everything is sent is
        // reported regardless.
        if (!always && t == shownTotal && s / kNotifyStep == shownSent / kNotifyStep &&
            (s == shownSent || s != t))
            return;
        // Stored before the callback runs, so a nested notify() compares against the current
        // figures.
        shownSent = s;
        shownTotal = t;
        if (changed)
            changed();
    }
};

UploadPlan::UploadPlan(std::function<void()> changed)
    : state_(std::make_shared<State>()) {
    state_->changed = std::move(changed);
}

UploadControl UploadPlan::request(const QList<UploadFile> &files) {
    State::Request planned;
    for (const UploadFile &f : files)
        planned.total += QFileInfo(f.path).size();
    const qsizetype index = state_->requests.size();
    state_->requests.append(planned);
    state_->notify(true);
    UploadControl control;
    control.cancel = state_->token;
    // The weak pointer lets a control outlive the plan without keeping its State alive; late
    // progress is then dropped. The index stays valid when a later append reallocates the list,
    // which a reference to the entry would not.
    control.onProgress = [weak = std::weak_ptr<State>(state_), index](qint64 sent, qint64 total) {
        const std::shared_ptr<State> state = weak.lock();
        if (!state || index >= state->requests.size() || total <= 0)
            return;
        State::Request &r = state->requests[index];
        r.total = total;
        r.sent = qBound<qint64>(0, sent, total);
        state->notify(false);
    };
    return control;
}

void UploadPlan::finish() {
    state_->finished = true;
    state_->notify(true);
}

bool UploadPlan::isFinished() const {
    return state_->finished;
}

qint64 UploadPlan::sent() const {
    return state_->sent();
}

qint64 UploadPlan::total() const {
    return state_->total();
}

void UploadPlan::cancel() {
    state_->token->cancel();
}

bool UploadPlan::isCancelled() const {
    return state_->token->isCancelled();
}

void UploadPlan::checkNotCancelled() const {
    if (isCancelled())
        throw CancelledFailure();
}

} // namespace orvane
