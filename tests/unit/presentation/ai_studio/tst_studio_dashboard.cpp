// The dashboard's derived state (filters, the release pages and their range text, figures,
// badges), its rows reaching the view as row edits, and the profile edit dialog's change set.
#include "fixtures/scripted_file_picker.h"
#include "presentation/ai_studio/entity_edit_form.h"
#include "presentation/ai_studio/studio_dashboard.h"
#include "presentation/ai_studio/studio_rules.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// Feeds a StudioDashboard lists of tracks, artists, bands and edits and checks the figures, pages
// and model rows it derives from them; a second group checks the form that edits one record. Data
// goes in through the setters, the tab, filter and page calls choose what is shown, and results
// are read through plain getters and through the item models. Spies on the models tell a small row
// edit from a reset. The form compares its values with the initial ones, so those are set before
// an edit.
Track track(const QString &id, ModerationStatus status, bool media = true, qint64 plays = 0) {
    Track t;
    t.id = id;
    t.title = "Track " + id;
    t.moderationStatus = status;
    // Without media the audio address stays unset, which is what makes a pending track show as
    // processing.
    if (media)
        t.audioUrl = "http://media/" + id + ".wav";
    t.playCount = plays;
    return t;
}

QList<Track> tracks(int n, ModerationStatus status = ModerationStatus::Approved) {
    QList<Track> out;
    // The id is the index, so it tells a track's place: the first row of the second page has id
    // "15".
    for (int i = 0; i < n; ++i)
        out.append(track(QString::number(i), status));
    return out;
}

} // namespace

class TestStudioDashboard : public QObject {
    Q_OBJECT

private slots:
    void compactCount_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        // From 1000 up one decimal is shown (1234 gives "1.2K"), and from 10 units up none (12345
        // gives "12K").
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1 000") << qint64(1000) << "1.0K";
        QTest::newRow("1 234") << qint64(1234) << "1.2K";
        QTest::newRow("10 000") << qint64(10000) << "10K";
        QTest::newRow("12 345") << qint64(12345) << "12K";
        QTest::newRow("1 000 000") << qint64(1000000) << "1.0M";
        QTest::newRow("2 500 000") << qint64(2500000) << "2.5M";
    }
    void compactCount() {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(studio::compactCount(n), text);
    }

    void thirtyOneReleasesPageByFifteen() {
        StudioDashboard d;
        d.setTracks(tracks(31));
        d.setTab("tracks");
        QCOMPARE(d.pageCount(), 3);
        QCOMPARE(d.rangeText(), QString("1–15 / 31"));
        QVERIFY(!d.canPageBack());
        QVERIFY(d.canPageForward());
        QCOMPARE(d.pageTracks().size(), 15);
        d.pageForward();
        QCOMPARE(d.rangeText(), QString("16–30 / 31"));
        QCOMPARE(d.pageTracks().first().id, QString("15"));
        d.pageForward();
        QCOMPARE(d.rangeText(), QString("31–31 / 31"));
        QCOMPARE(d.pageTracks().size(), 1);
        QVERIFY(!d.canPageForward());
        // The last page is showing, so this call does nothing; page counts from 0, which makes the
        // third page 2.
        d.pageForward();
        QCOMPARE(d.page(), 2);
    }

    // A resubmission takes a track out of the rejected filter: the page shown must still exist.
    void aShorterListKeepsThePageWithinItsPages_data() {
        QTest::addColumn<int>("rejected");
        QTest::addColumn<int>("pagesForward");
        QTest::addColumn<int>("resubmitted");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("range");
        // The second page held one release; with 15 left there is one page, and the dashboard
        // falls back to page 0.
        QTest::newRow("16 to 15 on the second page") << 16 << 1 << 1 << 0 << "1–15 / 15";
        // 29 left make two pages, so page 2 becomes page 1, showing 16 to 29.
        QTest::newRow("31 to 29 on the third page") << 31 << 2 << 2 << 1 << "16–29 / 29";
        // 30 still fill two pages, so the page stays where it was.
        QTest::newRow("31 to 30 on the second page") << 31 << 1 << 1 << 1 << "16–30 / 30";
        QTest::newRow("16 to none on the second page") << 16 << 1 << 16 << 0 << QString();
    }
    void aShorterListKeepsThePageWithinItsPages() {
        QFETCH(int, rejected);
        QFETCH(int, pagesForward);
        QFETCH(int, resubmitted);
        QFETCH(int, page);
        QFETCH(QString, range);
        StudioDashboard d;
        QList<Track> list = tracks(rejected, ModerationStatus::Rejected);
        // An approved track sits outside the filter, so counting it by mistake would show in the
        // range and the row count.
        list.append(track("approved", ModerationStatus::Approved));
        d.setTracks(list);
        d.setTab("tracks");
        d.setFilter("REJECTED");
        for (int i = 0; i < pagesForward; ++i)
            d.pageForward();
        QCOMPARE(d.page(), pagesForward);
        for (int i = 0; i < resubmitted; ++i)
            list[i].moderationStatus = ModerationStatus::Pending;
        d.setTracks(list);
        QCOMPARE(d.page(), page);
        if (!range.isEmpty()) // no pager without releases
            QCOMPARE(d.rangeText(), range);
        // Rows on the page shown: at most 15, else what is left after the pages before it. For 31
        // with 2 resubmitted that is 29 - 15 = 14, and for an emptied filter 0.
        QCOMPARE(d.pageTracksModel()->rowCount(),
                 qMin(StudioDashboard::kPageSize, rejected - resubmitted - page * 15));
        QCOMPARE(d.canPageForward(), page < d.pageCount() - 1);
    }

    void aFilterStartsOnTheFirstPageAndATabResetsTheFilter() {
        StudioDashboard d;
        QList<Track> list = tracks(20);
        list.append(track("r1", ModerationStatus::Rejected));
        d.setTracks(list);
        d.setTab("tracks");
        d.pageForward();
        QCOMPARE(d.page(), 1);
        // The filter leaves one release and one page, so keeping page 1 would show nothing.
        d.setFilter("REJECTED");
        QCOMPARE(d.page(), 0);
        QCOMPARE(d.pageTracks().size(), 1);
        QCOMPARE(d.pageCount(), 1);
        d.setTab("artists");
        QCOMPARE(d.filter(), QString("all"));
    }

    void aProcessingTrackShowsOnlyUnderAll() {
        StudioDashboard d;
        // Pending by status but without audio, so its display status is PROCESSING, and the
        // PENDING filter goes by that.
        Track processing = track("p", ModerationStatus::Pending, false);
        d.setTracks({processing, track("q", ModerationStatus::Pending)});
        QCOMPARE(studio::trackDisplayStatus(processing), QString("PROCESSING"));
        d.setFilter("PENDING");
        QCOMPARE(d.filteredTrackCount(), 1);
        QCOMPARE(d.filteredTracks().first().id, QString("q"));
        d.setFilter("all");
        QCOMPARE(d.filteredTrackCount(), 2);
    }

    void figuresCountWhatTheOverviewSays() {
        StudioDashboard d;
        ArtistSummary a;
        a.id = "a1";
        a.moderationStatus = ModerationStatus::Approved;
        BandSummary b;
        b.id = "b1";
        d.setArtists({a});
        d.setBands({b});
        d.setTracks({track("1", ModerationStatus::Approved, true, 600),
                     track("2", ModerationStatus::Pending, true, 400),
                     track("3", ModerationStatus::Approved, true, 0)});
        d.setEdits({{"ARTIST", "a1", "PENDING"}, {"TRACK", "2", "APPROVED"}});
        // One artist and one band make 2 projects. Published counts the approved tracks "1" and
        // "3"; adding the approved artist would give 3.
        QCOMPARE(d.projects(), 2);
        QCOMPARE(d.published(), 2);
        // 600 + 400 + 0 plays make 1000, shown as "1.0K"; the pending track's 400 count too.
        QCOMPARE(d.totalPlays(), QString("1.0K"));
        QCOMPARE(d.pendingEditCount(), 1); // edits, not pending releases
        // Type and id must both match: "a1" has a pending edit as an artist, not as a band, and
        // the edit of track "2" is no longer pending.
        QVERIFY(d.hasPendingEdit("ARTIST", "a1"));
        QVERIFY(!d.hasPendingEdit("BAND", "a1"));
        QVERIFY(!d.hasPendingEdit("TRACK", "2"));
        GadgetListModelBase *recent = d.recentActivityModel();
        QCOMPARE(recent->rowCount(), 3);
        const int statusLine = recent->roleNames().key("statusLine");
        QCOMPARE(recent->data(recent->index(0), statusLine).toString(), QString("Published"));
        QCOMPARE(recent->data(recent->index(1), statusLine).toString(), QString("PENDING"));
    }

    void artistNameOfARelease() {
        StudioDashboard d;
        ArtistSummary mine;
        mine.id = "a1";
        mine.name = "Mine";
        d.setArtists({mine});
        Track t = track("1", ModerationStatus::Approved);
        // The id is looked up among the dashboard's own artists. Without an id the artist embedded
        // in the track gives the name, and with neither a dash is shown.
        t.artistId = "a1";
        QCOMPARE(d.artistNameFor(t), QString("Mine"));
        ArtistSummary other;
        other.id = "x";
        other.name = "Embedded";
        t.artistId.reset();
        t.artist = other;
        QCOMPARE(d.artistNameFor(t), QString("Embedded"));
        t.artist.reset();
        QCOMPARE(d.artistNameFor(t), QString("—"));
    }

    void rowsFollowTheListsRowByRow() {
        StudioDashboard d;
        // The testers watch the two models through all the changes below and fail the test when a
        // change breaks the item model rules.
        QAbstractItemModelTester profilesTester(
            d.profilesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester releasesTester(
            d.pageTracksModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<ArtistSummary> artists;
        for (const QString id : {"a1", "a2", "a3"}) {
            ArtistSummary a;
            a.id = id;
            a.name = "Artist " + id;
            a.moderationStatus = ModerationStatus::Approved;
            artists.append(a);
        }
        artists[2].moderationStatus = ModerationStatus::Rejected;
        d.setArtists(artists);
        d.setTracks(tracks(20));
        GadgetListModelBase *profiles = d.profilesModel();
        const QHash<int, QByteArray> roles = profiles->roleNames();
        QCOMPARE(profiles->rowCount(), 3);
        QCOMPARE(profiles->data(profiles->index(1), roles.key("name")).toString(),
                 QString("Artist a2"));
        QCOMPARE(profiles->data(profiles->index(1), roles.key("editValues")).toMap().value("name"),
                 QVariant("Artist a2"));

        // A new pending edit changes that card's badge, nothing else.
        QSignalSpy changed(profiles, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(profiles, &QAbstractItemModel::modelReset);
        d.setEdits({{"ARTIST", "a2", "PENDING"}});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        // The third signal argument lists the changed roles; the badge must be in it and the name
        // not, since the name did not change.
        const auto changedRoles = changed.first().at(2).value<QList<int>>();
        QVERIFY(changedRoles.contains(roles.key("pendingEdit")));
        QVERIFY(!changedRoles.contains(roles.key("name")));
        QVERIFY(profiles->data(profiles->index(1), roles.key("pendingEdit")).toBool());

        // A filter takes rows out; the bands tab shows other records altogether.
        QSignalSpy removed(profiles, &QAbstractItemModel::rowsRemoved);
        // The filter drops a1 and a2, two neighbouring rows, and one signal covers both.
        d.setFilter("REJECTED");
        QCOMPARE(removed.size(), 1);
        QCOMPARE(profiles->rowCount(), 1);
        QCOMPARE(profiles->data(profiles->index(0), GadgetListModelBase::IdRole).toString(),
                 QString("a3"));
        QCOMPARE(reset.size(), 0);
        d.setTab("bands");
        QCOMPARE(profiles->rowCount(), 0);

        // Releases: the next page is other rows; a page's rows know their artist line.
        d.setTab("tracks");
        GadgetListModelBase *page = d.pageTracksModel();
        // A tab change resets the filter; under REJECTED these 20 approved tracks would give no
        // rows.
        QCOMPARE(page->rowCount(), 15);
        const int artistName = page->roleNames().key("artistName");
        QCOMPARE(page->data(page->index(0), artistName).toString(), QString("—"));
        d.pageForward();
        // 20 tracks leave 5 for the second page, starting at id "15".
        QCOMPARE(page->rowCount(), 5);
        QCOMPARE(page->data(page->index(0), GadgetListModelBase::IdRole).toString(), QString("15"));
    }

    // --- the profile edit dialog ---

    void editChanges_data() {
        QTest::addColumn<QString>("storedBio");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sent");
        QTest::newRow("untouched") << "Old bio" << QString() << QVariant() << QString();
        QTest::newRow("genre only") << "Old bio"
                                    << "genre_id" << QVariant("g2") << R"({"genre_id":"g2"})";
        // Submitting trims the text, and the trimmed text then differs from the stored one, so a
        // bio the user never touched is sent.
        QTest::newRow("stored bio with spaces around")
            << " Old bio " << QString() << QVariant() << R"({"bio":"Old bio"})";
        // The reverse case: trimming turns the typed text back into the stored one and nothing is
        // sent.
        QTest::newRow("typed spaces around the same text")
            << "Old bio"
            << "bio" << QVariant("  Old bio ") << QString();
        // "name+genre" is no field but a mark for the test to set two values; the null value is
        // not used.
        QTest::newRow("two fields keep the dialog's order")
            << "Old bio"
            << "name+genre" << QVariant() << R"({"name":"Echo","genre_id":"g3"})";
    }
    void editChanges() {
        QFETCH(QString, storedBio);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, sent);
        EntityEditForm form;
        form.setEntityType("ARTIST");
        form.setInitialValues({{"name", "Neon"},
                               {"bio", storedBio},
                               {"origin_city", ""},
                               {"origin_country", ""},
                               {"genre_id", "g1"}});
        if (key == "name+genre") {
            form.setValue("genre_id", "g3"); // set first, still sent after "name"
            form.setValue("name", "Echo");
        } else if (!key.isEmpty()) {
            form.setValue(key, value);
        }
        form.submit(); // trims the texts first (no controller: nothing is sent)
        QCOMPARE(QString::fromStdString(form.changes().dump()), sent.isEmpty() ? "{}" : sent);
        QCOMPARE(form.message(), sent.isEmpty() ? QString("No changes to submit") : QString());
    }

    void anExplicitSwitchTurnedBackSendsNothing() {
        EntityEditForm form;
        form.setEntityType("TRACK");
        form.setInitialValues(
            {{"title", "Song"}, {"lyrics", ""}, {"is_explicit", false}, {"genre_id", ""}});
        // The key order is the form's own: "is_explicit" was given third and comes last.
        QCOMPARE(form.keys(), (QStringList{"title", "lyrics", "genre_id", "is_explicit"}));
        QCOMPARE(form.title(), QString("Edit Track"));
        QCOMPARE(form.imageTitle(), QString("New cover (min 1500x1500px)"));
        form.setValue("is_explicit", true);
        QCOMPARE(QString::fromStdString(form.changes().dump()), QString(R"({"is_explicit":true})"));
        // Changes are worked out against the initial values, so a switch back to false leaves
        // none, though it was moved twice.
        form.setValue("is_explicit", false);
        QVERIFY(form.changes().empty());
    }

    void editImageCheck() {
        QTemporaryDir dir;
        const auto png = [&](const QString &name, int w, int h) {
            return test::pickedFile(dir.path(), name, test::pngBytes(w, h));
        };
        EntityEditForm track;
        track.setEntityType("TRACK");
        // A track cover needs 1500 on each side, so 1400 is refused; the 600×600 image further
        // down is enough for an artist.
        track.offerImage(png("c.png", 1400, 1400));
        QVERIFY(track.message().endsWith("(got 1400x1400)"));
        QCOMPARE(track.message(), QString("Image must be at least 1500x1500px (got 1400x1400)"));
        QVERIFY(track.imageFileName().isEmpty());

        EntityEditForm artist;
        artist.setEntityType("ARTIST");
        artist.setInitialValues({{"name", "Neon"}});
        QCOMPARE(artist.title(), QString("Edit Artist"));
        artist.offerImage(png("p.png", 600, 600));
        QCOMPARE(artist.message(), QString());
        QCOMPARE(artist.imageFileName(), QString("p.png"));
        // A later refusal keeps the accepted image.
        artist.offerImage(png("s.png", 100, 100));
        QCOMPARE(artist.imageFileName(), QString("p.png"));
        // So does a file over the image cap, refused by its size.
        const QString large = test::sparseFile(dir.path(), "large.png", studio::kImageUploadCap + 1,
                                               test::pngBytes(800, 800));
        // Made from the bytes of an 800×800 image, larger than the 600×600 one accepted above, so
        // the pixel size is no ground to refuse it and the size cap must be. One byte over 10 MB
        // still reads "10.0 MB".
        artist.offerImage(PickedFile{"large.png", large, studio::kImageUploadCap + 1});
        QCOMPARE(artist.message(), QString("Image must be at most 10 MB (got 10.0 MB)"));
        QCOMPARE(artist.imageFileName(), QString("p.png"));
        // An image alone is a change.
        artist.submit();
        // The image is not part of changes(), which stays empty; submit must still take it into
        // account and not report that there is nothing to send.
        QVERIFY(artist.changes().empty());
        QVERIFY(artist.message() != QString("No changes to submit"));
    }
};

QTEST_MAIN(TestStudioDashboard)
#include "tst_studio_dashboard.moc"
