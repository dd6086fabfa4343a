#pragma once

#include "services/downloads/download_manager.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The downloads' texts, kept out of QML so they are tested here.
class DownloadFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Decimal units, as disks are sold: "0 MB", "350 MB", "1.2 GB", "10 GB".
    Q_INVOKABLE static QString bytesText(qint64 bytes);
    // Under a switched-on collection: "Downloaded", "Downloading 3 of 12", "Waiting for
    // connection · 3 of 12", "11 of 12 downloaded · 1 could not be downloaded".
    static QString collectionStatus(const DownloadCollectionView &view, bool online);
    // The sidebar's line: "Downloading 12 of 50 songs", "50 songs downloaded"; empty when there
    // is nothing.
    Q_INVOKABLE static QString overallText(int done, int wanted, bool active, bool online);
    // A collection of the offline library: "Playlist · 12 songs".
    Q_INVOKABLE static QString collectionLine(const QString &kind, int trackCount);
    // The size limits the account page offers, as {"text", "bytes"} maps.
    Q_INVOKABLE static QVariantList limitChoices();
    // The choice shown for a limit (the nearest one, for a limit set elsewhere).
    Q_INVOKABLE static int limitChoiceIndex(qint64 bytes);
};

} // namespace orvane
