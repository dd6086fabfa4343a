#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A change to an approved profile or track that waits for review.
struct PendingEdit {
    Q_GADGET
    QML_VALUE_TYPE(pendingEdit)
    Q_PROPERTY(QString entityType MEMBER entityType CONSTANT)
    Q_PROPERTY(QString entityId MEMBER entityId CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)

public:
    QString entityType;
    QString entityId;
    QString status;

    bool operator==(const PendingEdit &) const = default;
};

} // namespace orvane
