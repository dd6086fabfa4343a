/*
 * Carries the typed text to the shared search state and holds the page's fixed choices. textEdited
 * stores each edit and restarts a single-shot timer; the timeout or clear() then hands the stored
 * text to the SearchState, which notifies only when it differs. cancel() stops the timer without
 * applying anything.
 */
#include "presentation/search/search_state.h"

namespace orvane {

void SearchState::setAppliedQuery(const QString &query) {
    if (query == appliedQuery_)
        return;
    appliedQuery_ = query;
    emit appliedQueryChanged();
}

SearchDebouncer::SearchDebouncer(QObject *parent)
    : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelay);
    // A single-shot timer is already inactive when timeout fires, so `pending` reads false by the
    // time pendingChanged is emitted.
    connect(&timer_, &QTimer::timeout, this, [this] {
        apply();
        emit pendingChanged();
    });
}

void SearchDebouncer::setState(SearchState *state) {
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged();
}

void SearchDebouncer::setInterval(int ms) {
    if (ms <= 0 || ms == interval())
        return;
    timer_.setInterval(ms);
    emit intervalChanged();
}

void SearchDebouncer::textEdited(const QString &text) {
    // Read before start(), so a burst of edits emits pendingChanged once, at its first edit.
    const bool was = timer_.isActive();
    text_ = text;
    timer_.start(); // restarts a running one
    if (!was)
        emit pendingChanged();
}

void SearchDebouncer::clear() {
    cancel();
    text_.clear();
    apply();
}

void SearchDebouncer::cancel() {
    if (!timer_.isActive())
        return;
    timer_.stop();
    emit pendingChanged();
}

void SearchDebouncer::apply() {
    // Without a state the text stays here; setting one later does not apply it by itself.
    if (state_)
        state_->setAppliedQuery(text_);
}

QStringList SearchRules::tabLabels() {
    return {QStringLiteral("All"),    QStringLiteral("Songs"), QStringLiteral("Artists"),
            QStringLiteral("Albums"), QStringLiteral("Bands"), QStringLiteral("Playlists")};
}

int SearchRules::initialTabIndex(const QString &name) {
    const QString wanted = name.trimmed().toLower();
    if (wanted.isEmpty())
        return 0;
    const QStringList labels = tabLabels();
    for (int i = 0; i < labels.size(); ++i) {
        // " Albums " becomes "albums" and gives 3; an unknown name falls through to 0.
        if (labels.at(i).toLower() == wanted)
            return i;
    }
    return 0;
}

int SearchRules::sectionLimit(bool mobile) {
    return mobile ? 4 : 6;
}

int SearchRules::artistColumns(bool mobile, double windowWidth) {
    if (mobile)
        return 2;
    // The bounds are strict: a width of exactly 1200 gives 4 columns, and 900 gives 3.
    if (windowWidth > 1200)
        return 5;
    if (windowWidth > 900)
        return 4;
    return 3;
}

} // namespace orvane
