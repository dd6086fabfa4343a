/*
 * Decides waiting submissions automatically once they are old enough. In one transaction,
 * moderate() first settles new artists, bands, albums and tracks, then the pending edits, whose
 * JSON changes it copies into the columns that editColumn() admits. The text "reject" in a name,
 * title or change set causes rejection; everything else due is approved. Platform::dispatch()
 * calls it before handling an API request, so decisions are made when somebody asks, not by a
 * timer here.
 */
#include "platform.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace orvane::platform {

namespace {

const QString kRejectNote = QStringLiteral(
    "Rejected by moderation: the name or title breaks the content rules. Please change it and "
    "submit again.");
const QString kApproveNote = QStringLiteral("Approved by moderation.");

// The columns a pending edit may change, per entity type.
QString editColumn(const QString &type, const QString &key) {
    // The result is placed in SQL text as a column name, so only exact matches from these lists
    // come back. Any other key or entity type gives an empty string, which the caller skips.
    static const QStringList common{QStringLiteral("name"),        QStringLiteral("bio"),
                                    QStringLiteral("origin_city"), QStringLiteral("origin_country"),
                                    QStringLiteral("genre_id"),    QStringLiteral("website"),
                                    QStringLiteral("label")};
    static const QStringList track{QStringLiteral("title"), QStringLiteral("lyrics"),
                                   QStringLiteral("genre_id"), QStringLiteral("is_explicit")};
    if ((type == QLatin1String("ARTIST") || type == QLatin1String("BAND")) && common.contains(key))
        return key;
    if (type == QLatin1String("TRACK") && track.contains(key))
        return key;
    return {};
}

// Every type other than ARTIST and BAND is taken to be a track.
QString tableOf(const QString &type) {
    if (type == QLatin1String("ARTIST"))
        return QStringLiteral("artists");
    if (type == QLatin1String("BAND"))
        return QStringLiteral("bands");
    return QStringLiteral("tracks");
}

} // namespace

void Platform::moderate() {
    // A negative delay turns automatic decisions off, while 0 makes a submission due at the next
    // call.
    if (settings_.moderationDelaySeconds < 0)
        return;
    // With a delay of 30 at time 1000 the cutoff is 970: a row submitted at 970 is due, one from
    // 971 waits.
    const qint64 cutoff = nowSecs() - settings_.moderationDelaySeconds;
    Transaction tx(*db_);
    bool changed = false;
    const QList<QPair<QString, QString>> tables{
        {QStringLiteral("artists"), QStringLiteral("name")},
        {QStringLiteral("bands"), QStringLiteral("name")},
        {QStringLiteral("albums"), QStringLiteral("title")},
        {QStringLiteral("tracks"), QStringLiteral("title")}};
    // Rejection must run first: the approval statement has no test on the name and takes every due
    // row that is still PENDING.
    for (const auto &[table, column] : tables) {
        // Table and column names come from the list above, never from a request.
        changed |= db_->exec(QStringLiteral("UPDATE %1 SET moderation_status = 'REJECTED', "
                                            "moderation_notes = ? WHERE moderation_status = "
                                            "'PENDING' AND submitted_at <= ? AND lower(%2) LIKE "
                                            "'%reject%'")
                                 .arg(table, column),
                             {kRejectNote, cutoff})
                       .numRowsAffected() > 0;
        changed |= db_->exec(QStringLiteral("UPDATE %1 SET moderation_status = 'APPROVED', "
                                            "moderation_notes = ? WHERE moderation_status = "
                                            "'PENDING' AND submitted_at <= ?")
                                 .arg(table),
                             {kApproveNote, cutoff})
                       .numRowsAffected() > 0;
    }
    QSqlQuery edits = db_->exec(
        QStringLiteral("SELECT id, entity_type, entity_id, changes_json, image FROM pending_edits "
                       "WHERE status = 'PENDING' AND submitted_at <= ?"),
        {cutoff});
    struct Edit {
        qint64 id, entityId;
        QString type, changes, image;
    };
    // The rows are copied out before any update, because the loop below changes the same table the
    // query reads from.
    QList<Edit> due;
    while (edits.next())
        due.append({edits.value(0).toLongLong(), edits.value(2).toLongLong(),
                    edits.value(1).toString(), edits.value(3).toString(),
                    edits.value(4).toString()});
    changed |= !due.isEmpty();
    for (const Edit &e : due) {
        // This searches the raw JSON text, so the word counts in any field and in any letter case.
        if (e.changes.contains(QLatin1String("reject"), Qt::CaseInsensitive)) {
            db_->exec(
                QStringLiteral("UPDATE pending_edits SET status = 'REJECTED', admin_notes = ? "
                               "WHERE id = ?"),
                {kRejectNote, e.id});
            continue;
        }
        const QString table = tableOf(e.type);
        // Text that does not parse as a JSON object gives an empty object, and the loop then
        // changes no column.
        const QJsonObject changes = QJsonDocument::fromJson(e.changes.toUtf8()).object();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            const QString column = editColumn(e.type, it.key());
            if (column.isEmpty())
                continue;
            const QJsonValue v = it.value();
            // Booleans are stored as 1 or 0. A JSON null, array or object becomes an invalid
            // QVariant, which binds as NULL.
            const QVariant value = v.isBool()     ? QVariant(v.toBool() ? 1 : 0)
                                   : v.isDouble() ? QVariant(v.toVariant())
                                   : v.isString() ? QVariant(v.toString())
                                                  : QVariant();
            db_->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column),
                      {value, e.entityId});
        }
        // An empty image means that the edit leaves the current picture alone.
        if (!e.image.isEmpty())
            db_->exec(QStringLiteral("UPDATE %1 SET image = ? WHERE id = ?").arg(table),
                      {e.image, e.entityId});
        db_->exec(QStringLiteral("UPDATE pending_edits SET status = 'APPROVED', admin_notes = ? "
                                 "WHERE id = ?"),
                  {kApproveNote, e.id});
    }
    tx.commit();
    // As this runs ahead of API requests, touch() is kept for passes that decided something.
    if (changed)
        touch();
}

} // namespace orvane::platform
