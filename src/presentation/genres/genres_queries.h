#pragma once

#include "core/async/query_base.h"
#include "core/models/query_list_model.h"
#include "domain/entities/genre.h"

#include <QVariantList>

namespace orvane {

// The browse page's genre list (the first 60 genres of the catalogue).
class AllGenresQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    // The genres as rows, following each reload.
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)

public:
    explicit AllGenresQuery(QObject *parent = nullptr);
    GadgetListModelBase *model() { return &model_; }

    int limit() const { return limit_; }
    void setLimit(int limit);
    QList<Genre> genres() const;
    QString key() const override { return QStringLiteral("allGenres"); }

signals:
    void limitChanged();

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    int limit_ = 60;
    QueryListModel<Genre> model_;
};

// One genre page: the genre with its top tracks, artists, albums and bands.
class GenreDetailQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString genreId READ genreId WRITE setGenreId NOTIFY genreIdChanged)
    Q_PROPERTY(orvane::GenreDetail detail READ detail NOTIFY changed)

public:
    explicit GenreDetailQuery(QObject *parent = nullptr);

    QString genreId() const { return genreId_; }
    void setGenreId(const QString &id);
    GenreDetail detail() const;
    QString key() const override { return QStringLiteral("genre:") + genreId_; }

signals:
    void genreIdChanged();

protected:
    QCoro::Task<QVariant> fetch() override;
    bool ready() const override { return !genreId_.isEmpty(); }

private:
    QString genreId_;
};

} // namespace orvane
