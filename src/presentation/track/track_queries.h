/*
 * Loads the detail of one track, keyed by its id: a new id is announced and reported to the base
 * class as changed parameters, and `detail` unwraps the base's stored value.
 */
#pragma once

#include "core/async/query_base.h"
#include "domain/entities/track.h"

namespace orvane {

// One track page.
class TrackDetailQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackIdChanged)
    Q_PROPERTY(orvane::TrackDetail detail READ detail NOTIFY changed)

public:
    explicit TrackDetailQuery(QObject *parent = nullptr);

    QString trackId() const { return trackId_; }
    void setTrackId(const QString &id);
    TrackDetail detail() const;
    QString key() const override { return QStringLiteral("track:") + trackId_; }

signals:
    void trackIdChanged();

protected:
    QCoro::Task<QVariant> fetch() override;
    // An empty id counts as no track chosen.
    bool ready() const override { return !trackId_.isEmpty(); }

private:
    QString trackId_;
};

} // namespace orvane
