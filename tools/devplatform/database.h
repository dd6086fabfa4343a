#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace orvane::platform {

// The SQLite store. Every statement is prepared with bound values; a failing statement throws
// (the server answers 500 and the open transaction rolls back).
class Database {
public:
    explicit Database(const QString &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QSqlQuery exec(const QString &sql, const QVariantList &binds = {});
    QVariant scalar(const QString &sql, const QVariantList &binds = {});
    qint64 insert(const QString &sql, const QVariantList &binds = {});
    bool exists(const QString &sql, const QVariantList &binds = {});

    void begin();
    void commit();
    void rollback();
    QSqlDatabase &handle() { return db_; }

private:
    void createSchema();
    QSqlDatabase db_;
    QString connection_;
};

// Rolls back unless committed: a refused or failed request leaves no half-written rows.
class Transaction {
public:
    explicit Transaction(Database &db)
        : db_(db) {
        db_.begin();
    }
    ~Transaction() {
        if (!done_)
            db_.rollback();
    }
    void commit() {
        db_.commit();
        done_ = true;
    }

private:
    Database &db_;
    bool done_ = false;
};

} // namespace orvane::platform
