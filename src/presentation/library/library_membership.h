#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class LibraryStateController;

// Whether one id is in a library list: liked (a track id with the liked-tracks controller),
// followed (an artist id) or saved (a playlist id of another user). Each instance hears only
// about its own id, so a toggle re-evaluates the one row or button that shows it.
//   LibraryMembership { controller: AppScope.likedTracks; itemId: track.id }
class LibraryMembership : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::LibraryStateController *controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)

public:
    explicit LibraryMembership(QObject *parent = nullptr);
    ~LibraryMembership() override;

    LibraryStateController *controller() const { return controller_; }
    void setController(LibraryStateController *controller);
    QString itemId() const { return itemId_; }
    void setItemId(const QString &id);
    bool member() const { return member_; }

signals:
    void controllerChanged();
    void itemIdChanged();
    void memberChanged();

private:
    friend class LibraryStateController;
    // The controller's id set changed for this id.
    void update();
    void controllerGone(LibraryStateController *controller);
    void attach();
    void detach();

    QPointer<LibraryStateController> controller_;
    QString itemId_;
    bool member_ = false;
};

} // namespace orvane
