#pragma once

#include "core/models/gadget_list_model.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/genre.h"
#include "presentation/ai_studio/studio_files.h"
#include "presentation/ai_studio/studio_form.h"
#include "presentation/ai_studio/studio_rules.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One picked file of an album (not read: the upload reads it from its path).
struct AlbumTrack {
    QString key; // tells the album's tracks apart (titles and files may repeat)
    QString path;
    qint64 size = 0;
    QString fileName;
    int durationSeconds = 0;
    QString title;
    bool isExplicit = false;
};

// One row of the album's track list: its position (from 1) follows the order.
struct AlbumTrackRow {
    Q_GADGET
    QML_VALUE_TYPE(albumTrackRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString durationText MEMBER durationText CONSTANT)
    Q_PROPERTY(bool isExplicit MEMBER isExplicit CONSTANT)
    Q_PROPERTY(bool isLast MEMBER isLast CONSTANT)

public:
    QString id;
    int number = 0;
    QString title;
    QString durationText;
    bool isExplicit = false;
    bool isLast = false;

    bool operator==(const AlbumTrackRow &) const = default;
};

// The release wizard's state and rules: five steps, their guards, the files, and the single or
// album submission. Nothing is sent before submit(); a failed submission keeps everything.
class ReleaseWizard : public StudioForm {
    Q_OBJECT
    QML_ELEMENT
    // The scope's controllers that send a single and an album.
    Q_PROPERTY(orvane::TrackReleaseController *trackReleaseController READ trackReleaseController
                   WRITE setTrackReleaseController NOTIFY controllersChanged REQUIRED)
    Q_PROPERTY(orvane::AlbumReleaseController *albumReleaseController READ albumReleaseController
                   WRITE setAlbumReleaseController NOTIFY controllersChanged REQUIRED)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString artistId READ artistId WRITE setArtistId NOTIFY changed)
    Q_PROPERTY(QString releaseType READ releaseType WRITE setReleaseType NOTIFY changed)
    Q_PROPERTY(bool isAlbum READ isAlbum NOTIFY changed)
    Q_PROPERTY(QString bandId READ bandId WRITE setBandId NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString genreId READ genreId WRITE setGenreId NOTIFY changed)
    Q_PROPERTY(QDate releaseDate READ releaseDate WRITE setReleaseDate NOTIFY changed)
    Q_PROPERTY(QString releaseDateLabel READ releaseDateLabel NOTIFY changed)
    // The chosen day as the picker's cells name theirs ("" without one).
    Q_PROPERTY(QString releaseDateKey READ releaseDateKey NOTIFY changed)
    Q_PROPERTY(QUrl coverUrl READ coverUrl NOTIFY changed)
    Q_PROPERTY(QString coverError READ coverError NOTIFY changed)
    Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY changed)
    Q_PROPERTY(QString audioFileName READ audioFileName NOTIFY changed)
    Q_PROPERTY(QString audioInfo READ audioInfo NOTIFY changed)
    Q_PROPERTY(int audioDuration READ audioDuration NOTIFY changed)
    // Audio files refused by their size on step 2 ("" when none was).
    Q_PROPERTY(QString audioError READ audioError NOTIFY changed)
    // The album's tracks in release order, edited row by row (the record role "track").
    Q_PROPERTY(orvane::GadgetListModelBase *albumTracks READ albumTracks CONSTANT)
    Q_PROPERTY(int trackCount READ trackCount NOTIFY changed)
    Q_PROPERTY(QString musicAuthor READ musicAuthor WRITE setMusicAuthor NOTIFY changed)
    Q_PROPERTY(QString lyricsAuthor READ lyricsAuthor WRITE setLyricsAuthor NOTIFY changed)
    Q_PROPERTY(QString lyrics READ lyrics WRITE setLyrics NOTIFY changed)
    Q_PROPERTY(bool isExplicit READ isExplicit WRITE setIsExplicit NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The controller that sends the release (single or album): its upload progress and cancel.
    Q_PROPERTY(orvane::StudioController *submitter READ submitter NOTIFY changed)
    // Lists the wizard chooses from (set from the studio's queries).
    Q_PROPERTY(QVariantList artists READ artistsVariant WRITE setArtistsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList bands READ bandsVariant WRITE setBandsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList genres READ genresVariant WRITE setGenresVariant NOTIFY changed)
    // The artist cards of step 0, following the artist list row by row ("artist").
    Q_PROPERTY(orvane::GadgetListModelBase *artistCards READ artistCards CONSTANT)
    Q_PROPERTY(int artistCount READ artistCount NOTIFY changed)
    Q_PROPERTY(int bandCount READ bandCount NOTIFY changed)
    // Review texts ("—" when missing).
    Q_PROPERTY(QString artistName READ artistName NOTIFY changed)
    Q_PROPERTY(QString bandName READ bandName NOTIFY changed)
    Q_PROPERTY(QString genreName READ genreName NOTIFY changed)
    Q_PROPERTY(QDate firstSelectableDate READ firstSelectableDate NOTIFY changed)
    Q_PROPERTY(QDate lastSelectableDate READ lastSelectableDate NOTIFY changed)

public:
    explicit ReleaseWizard(QObject *parent = nullptr);

    TrackReleaseController *trackReleaseController() const { return trackController_; }
    void setTrackReleaseController(TrackReleaseController *controller);
    AlbumReleaseController *albumReleaseController() const { return albumController_; }
    void setAlbumReleaseController(AlbumReleaseController *controller);

    int step() const { return step_; }
    QString artistId() const { return artistId_; }
    void setArtistId(const QString &id);
    QString releaseType() const { return releaseType_; }
    void setReleaseType(const QString &type);
    bool isAlbum() const { return releaseType_ == QLatin1String("album"); }
    QString bandId() const { return bandId_; }
    void setBandId(const QString &id);
    QString title() const { return title_; }
    void setTitle(const QString &t);
    QString genreId() const { return genreId_; }
    void setGenreId(const QString &id);
    QDate releaseDate() const { return releaseDate_; }
    void setReleaseDate(const QDate &date);
    QString releaseDateLabel() const;
    QString releaseDateKey() const;
    QUrl coverUrl() const { return studio::previewUrl(cover_); }
    QString coverError() const { return coverError_; }
    bool hasAudio() const { return audio_.has_value(); }
    QString audioFileName() const;
    QString audioInfo() const;
    int audioDuration() const { return audioDuration_; }
    QString audioError() const { return audioError_; }
    GadgetListModelBase *albumTracks() { return &trackRows_; }
    const QList<AlbumTrackRow> &albumTrackRows() const { return trackRows_.items(); }
    int trackCount() const { return int(tracks_.size()); }
    QString musicAuthor() const { return musicAuthor_; }
    void setMusicAuthor(const QString &v);
    QString lyricsAuthor() const { return lyricsAuthor_; }
    void setLyricsAuthor(const QString &v);
    QString lyrics() const { return lyrics_; }
    void setLyrics(const QString &v);
    bool isExplicit() const { return isExplicit_; }
    void setIsExplicit(bool v);
    bool busy() const;
    StudioController *submitter() const { return activeController(); }

    void setArtists(const QList<ArtistSummary> &artists);
    void setBands(const QList<BandSummary> &bands);
    void setGenres(const QList<Genre> &genres);
    QVariantList artistsVariant() const { return qmlview::list(artists_); }
    void setArtistsVariant(const QVariantList &v);
    QVariantList bandsVariant() const { return qmlview::list(bands_); }
    void setBandsVariant(const QVariantList &v);
    QVariantList genresVariant() const { return qmlview::list(genres_); }
    void setGenresVariant(const QVariantList &v);
    GadgetListModelBase *artistCards() { return &artistCards_; }
    int artistCount() const { return int(artists_.size()); }
    int bandCount() const { return int(bands_.size()); }
    QString artistName() const;
    QString bandName() const;
    QString genreName() const;

    // The guard of Next on a step, and on the current one.
    bool guardHolds(int step) const;
    bool canGoNext() const { return step_ < 4 && guardHolds(step_); }
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();

    // Date picker bounds: 7 and 365 days from now.
    QDate firstSelectableDate() const;
    QDate lastSelectableDate() const;
    Q_INVOKABLE void clearReleaseDate() { setReleaseDate(QDate()); }
    // The picker's choice, by its cell's key; a key that names no selectable day changes nothing.
    Q_INVOKABLE void chooseReleaseDay(const QString &dayKey);
    // The day whose month the picker opens on: the chosen one, else the first selectable one.
    Q_INVOKABLE QString pickerStartKey() const;

    Q_INVOKABLE void pickCover();
    void offerCover(const PickedFile &file);
    Q_INVOKABLE void pickAudio();
    // A file over the audio cap is refused by its size (an earlier file stays chosen).
    void offerAudio(const PickedFile &file);
    Q_INVOKABLE void clearAudio();
    Q_INVOKABLE void pickAlbumFiles();
    // Appends the files that fit the audio cap; the others are named in audioError.
    void offerAlbumFiles(const QList<PickedFile> &files);
    Q_INVOKABLE void setTrackTitle(int row, const QString &title);
    Q_INVOKABLE void toggleTrackExplicit(int row);
    Q_INVOKABLE void moveTrackUp(int row);
    Q_INVOKABLE void moveTrackDown(int row);
    Q_INVOKABLE void removeTrack(int row);

    // The JSON sent as "tracks_meta", from the tracks as they are now.
    QString tracksMeta() const;
    TrackReleaseRequest trackRequest() const;
    AlbumReleaseRequest albumRequest() const;
    // Sends the release; false when nothing was sent.
    Q_INVOKABLE bool submit();

signals:
    void controllersChanged();
    void changed();
    void succeeded();
    void failed(const QString &message);

private:
    QCoro::Task<> pickTask(int what);
    StudioController *activeController() const;
    // Shows the tracks as they are now (row edits only) and reports the change.
    void showTracks();
    // Follows a controller's state and outcome in place of `previous`.
    void follow(StudioController *previous, StudioController *controller);
    std::optional<QString> releaseDateWire() const;

    QPointer<TrackReleaseController> trackController_;
    QPointer<AlbumReleaseController> albumController_;
    int step_ = 0;
    QString artistId_, releaseType_ = QStringLiteral("single"), bandId_, title_, genreId_;
    QDate releaseDate_;
    std::optional<PickedImage> cover_;
    QString coverError_, audioError_;
    std::optional<PickedFile> audio_;
    int audioDuration_ = 0;
    QList<AlbumTrack> tracks_;
    GadgetListModel<AlbumTrackRow> trackRows_{"track", {}, this};
    int tracksPicked_ = 0;
    QString musicAuthor_, lyricsAuthor_, lyrics_;
    bool isExplicit_ = false;
    QList<ArtistSummary> artists_;
    GadgetListModel<ArtistSummary> artistCards_{"artist", {}, this};
    QList<BandSummary> bands_;
    QList<Genre> genres_;
};

} // namespace orvane
