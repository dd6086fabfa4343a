#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>

namespace orvane {

// The applied search text, shared by the search page and its result queries. It outlives the
// page (one per QML engine, i.e. per application run), so reopening the page shows the last
// query and its results again.
class SearchState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Exactly as typed (not trimmed).
    Q_PROPERTY(
        QString appliedQuery READ appliedQuery WRITE setAppliedQuery NOTIFY appliedQueryChanged)
    // The trimmed text is empty: every tab is idle and nothing is fetched.
    Q_PROPERTY(bool idle READ idle NOTIFY appliedQueryChanged)

public:
    using QObject::QObject;

    QString appliedQuery() const { return appliedQuery_; }
    void setAppliedQuery(const QString &query);
    bool idle() const { return appliedQuery_.trimmed().isEmpty(); }

signals:
    void appliedQueryChanged();

private:
    QString appliedQuery_;
};

// The search field's debounce: every edit cancels the pending timer and starts a new one-shot
// of 350 ms; when it fires, the text of the last edit becomes the applied query. Clearing
// applies "" at once. Destroyed with the page, so an edit still pending is dropped.
class SearchDebouncer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::SearchState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    static constexpr std::chrono::milliseconds kDelay{350};

    explicit SearchDebouncer(QObject *parent = nullptr);

    SearchState *state() const { return state_; }
    void setState(SearchState *state);
    bool pending() const { return timer_.isActive(); }
    int interval() const { return int(timer_.interval()); }
    // Shorter only in tests.
    void setInterval(int ms);

    Q_INVOKABLE void textEdited(const QString &text);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void cancel();

signals:
    void stateChanged();
    void pendingChanged();
    void intervalChanged();

private:
    void apply();

    SearchState *state_ = nullptr;
    QTimer timer_;
    QString text_;
};

// The page's choices: tabs, section sizes, grid columns.
class SearchRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QStringList tabLabels();
    // The tab named (trimmed, any case) by the route's "tab" parameter, else 0 ("All").
    Q_INVOKABLE static int initialTabIndex(const QString &name);
    // How many artists, albums, bands or playlists a section of "All" shows.
    Q_INVOKABLE static int sectionLimit(bool mobile);
    // The artist grid's columns: 2 mobile; else 5 above 1200, 4 above 900, else 3.
    Q_INVOKABLE static int artistColumns(bool mobile, double windowWidth);
};

} // namespace orvane
