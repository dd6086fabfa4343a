/*
 * Percent-encodes an identifier as one path segment, refusing first the ids that encoding would
 * leave as they are: "", "." and "..".
 */
#include "core/utils/path_segment.h"

#include "core/errors/failure.h"

#include <QUrl>

namespace orvane {

bool isUsableId(const QString &id) {
    return !id.isEmpty() && id != u"." && id != u"..";
}

QString pathSegment(const QString &id) {
    if (!isUsableId(id))
        throw InvalidIdFailure(id);
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace orvane
