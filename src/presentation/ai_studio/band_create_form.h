#pragma once

#include "domain/entities/artist_summary.h"
#include "presentation/ai_studio/studio_files.h"
#include "presentation/ai_studio/studio_form.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One member row: the chosen artist (empty until chosen) and a free-text role.
struct MemberEntry {
    QString artistId;
    QString role;
};

// The member rows of the band form, in display order.
class MemberEntryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of BandCreateForm")
public:
    enum Role { ArtistIdRole = Qt::UserRole + 1, RoleTextRole, ImageUrlRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<MemberEntry> &entries() const { return entries_; }
    void append();
    void remove(int row);
    void setArtistId(int row, const QString &id);
    void setRole(int row, const QString &role);
    void setArtists(const QList<ArtistSummary> &artists);

private:
    QList<MemberEntry> entries_;
    QList<ArtistSummary> artists_;
};

// The band creation form: texts, photo check, member rows built from the creator's approved
// artists, and the submission. A failed submission keeps everything.
class BandCreateForm : public StudioForm {
    Q_OBJECT
    QML_ELEMENT
    // The scope's controller that sends the form.
    Q_PROPERTY(orvane::BandCreateController *controller READ controller WRITE setController NOTIFY
                   controllerChanged REQUIRED)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString bio MEMBER bio_ NOTIFY changed)
    Q_PROPERTY(QString city MEMBER city_ NOTIFY changed)
    Q_PROPERTY(QString country MEMBER country_ NOTIFY changed)
    Q_PROPERTY(QString yearText MEMBER yearText_ NOTIFY changed)
    Q_PROPERTY(QString genreId MEMBER genreId_ NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QUrl photoUrl READ photoUrl NOTIFY changed)
    Q_PROPERTY(QString photoError READ photoError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The controller that sends the form: its upload progress and cancel.
    Q_PROPERTY(orvane::StudioController *submitter READ submitter NOTIFY controllerChanged)
    // The creator's artists (all of them); only approved ones can become members.
    Q_PROPERTY(
        QVariantList artists READ artistsVariant WRITE setArtistsVariant NOTIFY artistsChanged)
    Q_PROPERTY(QVariantList approvedArtists READ approvedArtistsVariant NOTIFY artistsChanged)
    Q_PROPERTY(orvane::MemberEntryModel *members READ members CONSTANT)

public:
    explicit BandCreateForm(QObject *parent = nullptr);

    BandCreateController *controller() const { return controller_; }
    void setController(BandCreateController *controller);

    QString name() const { return name_; }
    void setName(const QString &v);
    QString nameError() const { return nameError_; }
    QUrl photoUrl() const { return studio::previewUrl(photo_); }
    QString photoError() const { return photoError_; }
    bool busy() const;
    StudioController *submitter() const;
    MemberEntryModel *members() { return &members_; }
    QVariantList artistsVariant() const { return qmlview::list(artists_); }
    void setArtistsVariant(const QVariantList &artists);
    void setArtists(const QList<ArtistSummary> &artists);
    QList<ArtistSummary> approvedArtists() const;
    QVariantList approvedArtistsVariant() const { return qmlview::list(approvedArtists()); }
    const std::optional<PickedImage> &photo() const { return photo_; }

    Q_INVOKABLE void addMember() { members_.append(); }
    Q_INVOKABLE void removeMember(int row) { members_.remove(row); }
    Q_INVOKABLE void setMemberArtist(int row, const QString &artistId);
    Q_INVOKABLE void setMemberRole(int row, const QString &role) { members_.setRole(row, role); }
    // Approved artists not chosen in another row, plus this row's own choice.
    Q_INVOKABLE QVariantList choicesFor(int row) const;

    Q_INVOKABLE void pickPhoto();
    void offerPhoto(const PickedFile &file);
    Q_INVOKABLE bool submit();
    BandRequest request() const;

signals:
    void controllerChanged();
    void changed();
    void busyChanged();
    void artistsChanged();
    // Member choices changed: every row's dropdown offers again.
    void choicesChanged();
    void succeeded();
    void failed(const QString &message);

private:
    QCoro::Task<> pickPhotoTask();

    QPointer<BandCreateController> controller_;
    QString name_, bio_, city_, country_, yearText_, genreId_, nameError_, photoError_;
    std::optional<PickedImage> photo_;
    QList<ArtistSummary> artists_;
    MemberEntryModel members_;
};

} // namespace orvane
