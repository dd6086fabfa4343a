/*
 * Checks how StoragePathResolver turns stored media paths into full addresses, and when it gives
 * nothing instead. Table rows carry the resolver as a callable next to its input, so one test body
 * serves images and audio alike. The base address is state shared by the whole class: initTestCase
 * sets it before the first test, and the rows are resolved against it. The last test swaps in an
 * https base for a while and has to put the old one back, because its own final check relies on
 * it, as would a test added after it.
 */
#include "data/utils/storage_path_resolver.h"

#include <QTest>
#include <functional>

using namespace orvane;
using Resolve = std::function<std::optional<QString>(const std::optional<QString> &)>;
// Makes the callable known to Qt's meta-type system, so that a table column can hold it and QFETCH
// can take it out again.
Q_DECLARE_METATYPE(Resolve)

class TestStoragePathResolver : public QObject {
    Q_OBJECT

    static QString base() { return StoragePathResolver::baseUrl(); }

private slots:
    // The base is handed in (the application hands in its build setting); a trailing slash
    // goes, so paths never get a double one.
    void initTestCase() { StoragePathResolver::setBaseUrl("http://media.test/music-files//"); }
    // Two slashes were handed in and both must be gone, since the expected addresses in resolves()
    // add a single one of their own.
    void baseHasNoTrailingSlash() { QCOMPARE(base(), QString("http://media.test/music-files")); }

    void absentOrEmptyGivesNothing_data() {
        QTest::addColumn<Resolve>("resolve");
        // The lambda settles the remaining arguments, such as the image size in the next row, so
        // that resolvers with different parameters fit the one Resolve signature.
        QTest::newRow("artistImage")
            << Resolve([](auto p) { return StoragePathResolver::artistImage(p); });
        QTest::newRow("bandImage sm")
            << Resolve([](auto p) { return StoragePathResolver::bandImage(p, ImageSize::sm); });
        QTest::newRow("albumImage")
            << Resolve([](auto p) { return StoragePathResolver::albumImage(p); });
        QTest::newRow("trackImage")
            << Resolve([](auto p) { return StoragePathResolver::trackImage(p); });
        QTest::newRow("genreImage")
            << Resolve([](auto p) { return StoragePathResolver::genreImage(p); });
        QTest::newRow("playlistImage")
            << Resolve([](auto p) { return StoragePathResolver::playlistImage(p); });
        QTest::newRow("trackAudio")
            << Resolve([](auto p) { return StoragePathResolver::trackAudio(p); });
    }
    void absentOrEmptyGivesNothing() {
        QFETCH(Resolve, resolve);
        // Three forms of nothing are tried: no value, a null QString, and an empty one that is not
        // null. An empty text must not turn into the bare address of a folder.
        QCOMPARE(resolve(std::nullopt), std::nullopt);
        QCOMPARE(resolve(QString()), std::nullopt);
        QCOMPARE(resolve(QStringLiteral("")), std::nullopt);
    }

    // A media path that climbs out of the storage folder is treated as absent (placeholder),
    // never as another address on the storage host.
    void escapingPathsAreAbsent_data() {
        QTest::addColumn<Resolve>("resolve");
        QTest::addColumn<QString>("input");
        using R = StoragePathResolver;
        const Resolve audio = [](auto p) {
            return R::trackAudio(p);
        };
        // Asks for a sized variant, so the refusal has to hold for calls that would rewrite the
        // file name too.
        const Resolve cover = [](auto p) {
            return R::albumImage(p, ImageSize::md);
        };
        QTest::newRow("audio ../../etc/passwd") << audio << "../../etc/passwd";
        // The path starts inside songs/, but two steps up from there end one level above the
        // storage folder.
        QTest::newRow("audio rooted ..") << audio << "/songs/../../x.mp3";
        // %2e is an encoded dot, and its hex digits may be in either case, so this segment means
        // .. once it is decoded. Comparing segments with the plain text .. alone would miss it.
        QTest::newRow("audio encoded ..") << audio << "songs/%2e%2E/secret";
        QTest::newRow("audio bare ..") << audio << "..";
        QTest::newRow("cover .. in the middle") << cover << "covers/../../admin/x.png";
        // A single dot does not climb, yet this segment is refused as well.
        QTest::newRow("cover dot segment") << cover << "./x.png";
        QTest::newRow("genre image ..")
            << Resolve([](auto p) { return R::genreImage(p); }) << "../x.png";
    }
    void escapingPathsAreAbsent() {
        QFETCH(Resolve, resolve);
        QFETCH(QString, input);
        QCOMPARE(resolve(input), std::nullopt);
    }

    void resolves_data() {
        QTest::addColumn<Resolve>("resolve");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected"); // "~" stands for the base
        using R = StoragePathResolver;
        QTest::newRow("bare name gets the folder")
            << Resolve([](auto p) { return R::albumImage(p); }) << "abc.png"
            << "~/albums/abc.png";
        // A sized variant replaces the extension with the size and .webp: abc.png loses .png and
        // gains _md.webp.
        QTest::newRow("md variant")
            << Resolve([](auto p) { return R::albumImage(p, ImageSize::md); }) << "abc.png"
            << "~/albums/abc_md.webp";
        // A path that brings its own folder does not get the default one, so songs/ is not put in
        // front here.
        QTest::newRow("rooted path keeps its folders, loses the slash")
            << Resolve([](auto p) { return R::trackImage(p); }) << "/covers/abc.jpg"
            << "~/covers/abc.jpg";
        QTest::newRow("folder-relative path")
            << Resolve([](auto p) { return R::artistImage(p); }) << "x/abc.png"
            << "~/x/abc.png";
        QTest::newRow("audio gets .mp3")
            << Resolve([](auto p) { return R::trackAudio(p); }) << "abc"
            << "~/songs/abc.mp3";
        QTest::newRow("audio with another extension")
            << Resolve([](auto p) { return R::trackAudio(p); }) << "abc.wav"
            << "~/songs/abc.wav";
        // .MP3 counts as an extension and keeps its case; no second .mp3 is added.
        QTest::newRow("audio upper-case suffix kept")
            << Resolve([](auto p) { return R::trackAudio(p); }) << "songs/abc.MP3"
            << "~/songs/abc.MP3";
        // The address has no extension, but it is absolute, so the .mp3 rule does not reach it.
        QTest::newRow("absolute audio unchanged")
            << Resolve([](auto p) { return R::trackAudio(p); }) << "https://cdn.example/a/track"
            << "https://cdn.example/a/track";
        // A sized variant is made for an absolute address too: the host and folders stay, and just
        // the end of the file name changes.
        QTest::newRow("absolute image sm")
            << Resolve([](auto p) { return R::albumImage(p, ImageSize::sm); })
            << "https://cdn.example/img/cover.jpeg"
            << "https://cdn.example/img/cover_sm.webp";
        QTest::newRow("absolute image original unchanged")
            << Resolve([](auto p) { return R::albumImage(p); })
            << "https://cdn.example/img/cover.jpeg"
            << "https://cdn.example/img/cover.jpeg";
        // The dot in set.2 belongs to a folder. Cutting at the last dot of the whole path would
        // give albums/set_sm.webp and lose the file name.
        QTest::newRow("only the last segment has an extension")
            << Resolve([](auto p) { return R::albumImage(p, ImageSize::sm); })
            << "albums/set.2/cover"
            << "~/albums/set.2/cover_sm.webp";
        QTest::newRow("no extension lg")
            << Resolve([](auto p) { return R::albumImage(p, ImageSize::lg); }) << "abc"
            << "~/albums/abc_lg.webp";
        QTest::newRow("upper-case extension not lowered")
            << Resolve([](auto p) { return R::bandImage(p); }) << "ABC.PNG"
            << "~/bands/ABC.PNG";
        QTest::newRow("genre folder") << Resolve([](auto p) { return R::genreImage(p); }) << "g.png"
                                      << "~/genres/g.png";
        QTest::newRow("playlist folder")
            << Resolve([](auto p) { return R::playlistImage(p); }) << "p.png"
            << "~/playlists/p.png";
        QTest::newRow("track cover shares songs/")
            << Resolve([](auto p) { return R::trackImage(p); }) << "c.png"
            << "~/songs/c.png";
        // In capitals the scheme is not recognised, so the text is handled as a storage path. It
        // contains slashes, so albums/ is not put in front.
        QTest::newRow("http scheme is case-sensitive")
            << Resolve([](auto p) { return R::albumImage(p); }) << "HTTP://x/a.png"
            << "~/HTTP://x/a.png";
    }
    void resolves() {
        QFETCH(Resolve, resolve);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Replaces each ~ in the expected text, so a row cannot hold a literal one there.
        expected.replace(QLatin1Char('~'), base());
        QCOMPARE(resolve(input), std::optional<QString>(expected));
    }

    // Behind TLS storage a plain-http media address is absent; a plain-http storage (a
    // development platform) keeps absolute addresses of either kind.
    void plainHttpMediaBehindTlsStorageIsAbsent() {
        using R = StoragePathResolver;
        const QString kept = base();
        R::setBaseUrl("https://media.test/music-files");
        // The address lies within the storage itself, so it is the plain http alone that makes it
        // absent.
        const auto audio = R::trackAudio(QStringLiteral("http://media.test/music-files/a.mp3"));
        const auto cover = R::albumImage(QStringLiteral("http://cdn.example/c.png"), ImageSize::sm);
        const auto secure = R::trackAudio(QStringLiteral("https://cdn.example/a.mp3"));
        const auto relative = R::trackAudio(QStringLiteral("songs/a.mp3"));
        // The old base goes back before the first check, because a failing QCOMPARE leaves the
        // function at once and would leave the https base set for whatever runs next. That is why
        // the results are collected first and compared afterwards.
        R::setBaseUrl(kept);
        QCOMPARE(audio, std::nullopt);
        QCOMPARE(cover, std::nullopt);
        QCOMPARE(secure, std::optional<QString>("https://cdn.example/a.mp3"));
        QCOMPARE(relative, std::optional<QString>("https://media.test/music-files/songs/a.mp3"));
        // With the plain-http base back in place, the kind of address refused above is kept
        // unchanged.
        QCOMPARE(R::trackAudio(QStringLiteral("http://cdn.example/a.mp3")),
                 std::optional<QString>("http://cdn.example/a.mp3"));
    }
};

QTEST_GUILESS_MAIN(TestStoragePathResolver)
#include "tst_storage_path_resolver.moc"
