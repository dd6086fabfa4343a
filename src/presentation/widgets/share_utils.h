#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace orvane {

// Sharing a catalogue page: the public link goes to the clipboard and a notice confirms it.
// The notice ("Link copied: " + the title) goes to the window's Notices: it replaces any notice
// shown before it and stays until its "OK" is pressed or the next notice comes.
class ShareUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The public link: the web site base, the path prefix and the id.
    static QString linkFor(const QString &webBase, const QString &prefix, const QString &id);

    // `context` is any item of the window that should show the notice. Each answers the link.
    Q_INVOKABLE static QString shareTrack(QQuickItem *context, const QString &id,
                                          const QString &title);
    Q_INVOKABLE static QString shareAlbum(QQuickItem *context, const QString &id,
                                          const QString &title);
    Q_INVOKABLE static QString shareArtist(QQuickItem *context, const QString &id,
                                           const QString &name);
    Q_INVOKABLE static QString shareBand(QQuickItem *context, const QString &id,
                                         const QString &name);

private:
    static QString share(QQuickItem *context, const QString &prefix, const QString &id,
                         const QString &name);
    static void showNotice(QQuickItem *context, const QString &text);
};

} // namespace orvane
