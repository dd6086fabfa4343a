/*
 * Loads one artist's details for QML. Assigning a different artistId emits artistIdChanged and
 * then calls parametersChanged; detail unpacks the ArtistDetail that fetch wrapped in a QVariant.
 */
#pragma once

#include "core/async/query_base.h"
#include "domain/entities/artist.h"

namespace orvane {

// One artist page.
class ArtistDetailQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString artistId READ artistId WRITE setArtistId NOTIFY artistIdChanged)
    Q_PROPERTY(orvane::ArtistDetail detail READ detail NOTIFY changed)

public:
    explicit ArtistDetailQuery(QObject *parent = nullptr);

    QString artistId() const { return artistId_; }
    void setArtistId(const QString &id);
    ArtistDetail detail() const;
    // The id is part of the key, so two artists never share one.
    QString key() const override { return QStringLiteral("artist:") + artistId_; }

signals:
    void artistIdChanged();

protected:
    QCoro::Task<QVariant> fetch() override;
    // Without an id there is no artist to ask for.
    bool ready() const override { return !artistId_.isEmpty(); }

private:
    QString artistId_;
};

} // namespace orvane
