#pragma once

#include "domain/entities/artist.h"
#include "presentation/widgets/catalog_list_models.h"

#include <QtQml/qqmlregistration.h>

namespace orvane {

// A band's members as rows, told apart by the member artist's id: a reload of the band
// page's detail keeps the member tiles (and their avatars) it already shows. The whole record
// is the role "member".
class BandMemberListModel : public SourcedListModel<ArtistMember> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit BandMemberListModel(QObject *parent = nullptr)
        : SourcedListModel("member", parent, [](const ArtistMember &m) { return m.artist.id; }) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

} // namespace orvane
