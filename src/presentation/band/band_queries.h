/*
 * Loads one band's details for QML. A changed bandId is announced first and then passed on through
 * parametersChanged; detail converts the stored QVariant back into a BandDetail.
 */
#pragma once

#include "core/async/query_base.h"
#include "domain/entities/band.h"

namespace orvane {

// One band page; the track page also reads a band's members through it.
class BandDetailQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bandId READ bandId WRITE setBandId NOTIFY bandIdChanged)
    Q_PROPERTY(orvane::BandDetail detail READ detail NOTIFY changed)

public:
    explicit BandDetailQuery(QObject *parent = nullptr);

    QString bandId() const { return bandId_; }
    void setBandId(const QString &id);
    BandDetail detail() const;
    // The prefix keeps a band's key distinct from an artist's with the same id.
    QString key() const override { return QStringLiteral("band:") + bandId_; }

signals:
    void bandIdChanged();

protected:
    QCoro::Task<QVariant> fetch() override;
    // An empty id means there is no band to fetch yet.
    bool ready() const override { return !bandId_.isEmpty(); }

private:
    QString bandId_;
};

} // namespace orvane
