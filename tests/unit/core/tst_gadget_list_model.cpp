// The list model every long list reaches QML through: a new list turns into the row signals a
// view can follow without rebuilding its delegates (removals, inserts, moves, dataChanged with
// the roles that changed), an identical list into none, and only a list that shares nothing
// with the old one (or reorders most of it) into a reset. QAbstractItemModelTester checks every
// signal against the model's state.
#include "core/models/gadget_list_model.h"
#include "domain/entities/track.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace orvane;

namespace gadget_test {

// A record without operator==, holding one more such record: values compare property by
// property.
struct Label {
    // Q_GADGET with the property below is what makes a comparison by property possible: the
    // meta-object lists the name, and no operator== is there to fall back on.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)

public:
    QString name;
};

// The row type for most tests here. The id pairs old rows with new ones; title and label are the
// content whose change should show up as dataChanged.
struct Item {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant label READ qmlLabel)

public:
    QString id;
    QString title;
    Label label;

    // Wraps the nested record in a QVariant, so a comparison of two items meets a gadget inside a
    // variant and has to look into its properties.
    QVariant qmlLabel() const { return QVariant::fromValue(label); }
};

// "a b:2 c/x": ids a, b, c; b's title is "2" (else "1"); c's label is "x" (else "").
QList<Item> parse(const QString &text) {
    QList<Item> out;
    for (const QString &word : text.split(' ', Qt::SkipEmptyParts)) {
        Item item;
        QString rest = word;
        // The label is cut off before the colon is looked for, so a colon after the slash stays in
        // the label. "b:2/x" gives label "x", then "b:2" splits into id "b" and title "2".
        const qsizetype slash = rest.indexOf('/');
        if (slash >= 0) {
            item.label.name = rest.mid(slash + 1);
            rest.truncate(slash);
        }
        const qsizetype colon = rest.indexOf(':');
        item.id = colon >= 0 ? rest.left(colon) : rest;
        item.title = colon >= 0 ? rest.mid(colon + 1) : QStringLiteral("1");
        out.append(item);
    }
    return out;
}

// The reverse of parse, for comparing a model with the text it was filled from. Title "1" and an
// empty label are left out, so test rows must be written that way too: "a:1" would come back as
// "a" and fail the comparison.
QString describe(const GadgetListModel<Item> &model) {
    QStringList words;
    for (const Item &item : model.items()) {
        QString word = item.id;
        if (item.title != QLatin1String("1"))
            word += ':' + item.title;
        if (!item.label.name.isEmpty())
            word += '/' + item.label.name;
        words << word;
    }
    return words.join(' ');
}

// Both ends are inclusive, as in Qt's row signals: rows 0, 1 and 2 read "0-2", and a single row
// reads "1-1".
QString range(int first, int last) {
    return QString::number(first) + '-' + QString::number(last);
}

// Every signal a view acts on, in order, in a short written form.
class SignalLog : public QObject {
public:
    explicit SignalLog(QAbstractItemModel *model) {
        // The role names are read once here and copied into the dataChanged handler, so role
        // numbers can be logged as names.
        const QHash<int, QByteArray> names = model->roleNames();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int a, int b) { lines << "insert " + range(a, b); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int a, int b) { lines << "remove " + range(a, b); });
        // The target is Qt's: the row, numbered before the move, in front of which the moved rows
        // are placed. In a list of four, "to 4" therefore means past the last row.
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int a, int b, const QModelIndex &, int to) {
                    lines << "move " + range(a, b) + " to " + QString::number(to);
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { lines << "reset"; });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { lines << "layout"; });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, names](const QModelIndex &a, const QModelIndex &b, const QList<int> &roles) {
                    QStringList r;
                    for (int role : roles)
                        r << QString::fromUtf8(names.value(role));
                    // Sorted so that the expected text does not depend on the order in which the
                    // model lists the roles.
                    r.sort();
                    lines << "change " + range(a.row(), b.row()) + " " + r.join(',');
                });
    }
    // Grows until a test clears it. A test that logs several steps empties it between them to see
    // the signals of one step alone.
    QStringList lines;
};

} // namespace gadget_test

using namespace gadget_test;

// The tests share one pattern: fill a model, attach a SignalLog, edit, then compare both the rows
// left in the model and the logged signals. Checking both matters, since correct rows could also
// be reached through a reset, which would cost a view its delegates.
class TestGadgetListModel : public QObject {
    Q_OBJECT

private slots:
    void setItemsEmitsTheRowEdits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("unchanged") << "a b c"
                                   << "a b c" << QStringList{};
        QTest::newRow("both empty") << ""
                                    << "" << QStringList{};
        // The two lists share nothing here either, but with one side empty a single insert or
        // remove describes the edit, so no reset is expected. "nothing shared" below has rows on
        // both sides.
        QTest::newRow("first load") << ""
                                    << "a b c" << QStringList{"insert 0-2"};
        QTest::newRow("emptied") << "a b c"
                                 << "" << QStringList{"remove 0-2"};
        QTest::newRow("unlike far down") << "a b c d e f"
                                         << "a b c d f" << QStringList{"remove 4-4"};
        // Removing from the back keeps the numbers of earlier rows valid: after rows 4-5 go, a and
        // b are still 0-1. The order of the signals is part of what is expected.
        QTest::newRow("two runs leave, last first")
            << "a b c d e f"
            << "c d" << QStringList{"remove 4-5", "remove 0-1"};
        QTest::newRow("like puts one in front") << "a b c"
                                                << "x a b c" << QStringList{"insert 0-0"};
        // Inserts run from front to back, so their numbers are those of the finished list: x at 0,
        // then y and z at 2-3 behind a, then w at 5 behind b.
        QTest::newRow("inserts in runs")
            << "a b"
            << "x a y z b w" << QStringList{"insert 0-0", "insert 2-3", "insert 5-5"};
        // The role "item" carries the whole record, so it changes along with the property that
        // differs. A delegate bound to either one is updated.
        QTest::newRow("a title changes") << "a b c"
                                         << "a b:2 c" << QStringList{"change 1-1 item,title"};
        QTest::newRow("a nested record changes")
            << "a b/x c"
            << "a b/y c" << QStringList{"change 1-1 item,label"};
        // Both sides are parsed separately, so the two labels are different objects with equal
        // content. Comparing them by anything but their properties would report a change here.
        QTest::newRow("nested record unchanged") << "a b/x c"
                                                 << "a b/x c" << QStringList{};
        // Moving a alone is enough; b, c and d keep their order. A diff that walked the rows front
        // to back could instead move three rows.
        QTest::newRow("one moves to the end") << "a b c d"
                                              << "b c d a" << QStringList{"move 0-0 to 4"};
        QTest::newRow("one moves to the front") << "a b c d"
                                                << "d a b c" << QStringList{"move 3-3 to 0"};
        // The target is 2 and not 1: a goes in front of c, which is row 2 before the move. Qt
        // rejects a move to the row directly behind the moved one, since that would change
        // nothing.
        QTest::newRow("neighbours swap") << "a b c"
                                         << "b a c" << QStringList{"move 0-0 to 2"};
        // The row numbers follow the steps: removing b leaves "a c", so c is changed as row 1, and
        // only then does x come in at 0. With the insert first, c would be row 2.
        QTest::newRow("remove, change and insert together")
            << "a b c"
            << "x a c:2" << QStringList{"remove 1-1", "change 1-1 item,title", "insert 0-0"};
        QTest::newRow("nothing shared") << "a b c"
                                        << "x y" << QStringList{"reset"};
        // Only one of the 20 rows could stay in place, so 19 would have to move. The share of
        // moved rows decides here, as manyMovesReset lets 30 moves through in a longer list.
        QTest::newRow("reversed") << "a b c d e f g h i j k l m n o p q r s t"
                                  << "t s r q p o n m l k j i h g f e d c b a"
                                  << QStringList{"reset"};
        // Same ids are told apart by their order: the second "a" is the one that goes.
        QTest::newRow("a repeated id") << "a a b"
                                       << "a b" << QStringList{"remove 1-1"};
        QTest::newRow("a repeated id added") << "a b"
                                             << "a b a" << QStringList{"insert 2-2"};
        // Rows matched where they stand at either end, the rest diffed between them.
        QTest::newRow("a change near the end")
            << "a b c d e"
            << "a b c d:2 e" << QStringList{"change 3-3 item,title"};
        QTest::newRow("an insert in the middle") << "a b c d"
                                                 << "a b x c d" << QStringList{"insert 2-2"};
        // The first a is matched from the front and the last a from the back, which leaves b as
        // the only row to remove. Pairing by id alone could not tell the two apart.
        QTest::newRow("the same id at both ends") << "a b a"
                                                  << "a a" << QStringList{"remove 1-1"};
        // The second move counts from the result of the first: moving d to the front gives "d a b
        // c", where a is now row 1 and goes to the end.
        QTest::newRow("the ends swap")
            << "a b c d"
            << "d b c a" << QStringList{"move 3-3 to 0", "move 1-1 to 4"};
        // The changes are sent before the insert, so d is still row 3 and not the row 4 it ends up
        // as.
        QTest::newRow("changes at both ends and an insert between")
            << "a b c d"
            << "a:2 b x c d:2"
            << QStringList{"change 0-0 item,title", "change 3-3 item,title", "insert 2-2"};
    }
    void setItemsEmitsTheRowEdits() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, expected);

        GadgetListModel<Item> model("item");
        // Attached while the model is still empty, so it checks the signals of the first load as
        // well as those of the edit.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems(parse(before));
        QCOMPARE(describe(model), before);

        // Attached after the first load, so the expected lists hold the signals of the second
        // setItems only.
        SignalLog log(&model);
        QSignalSpy counts(&model, &GadgetListModelBase::countChanged);
        model.setItems(parse(after));
        QCOMPARE(describe(model), after);
        QCOMPARE(log.lines, expected);
        // The count is announced once, and only if it differs in the end. "remove, change and
        // insert together" goes from 3 rows to 3 and expects no signal, although the count changed
        // on the way.
        QCOMPARE(counts.size(), parse(before).size() == parse(after).size() ? 0 : 1);
        QCOMPARE(model.count(), int(parse(after).size()));
    }

    // However few rows move compared with the list, more than kMaxMoves of them reset it.
    void manyMovesReset_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("reversed"); // the first rows, in reverse order
        QTest::addColumn<bool>("reset");
        QTest::newRow("a few dozen in a long list move") << 400 << 31 << false;
        // Reversing n rows takes n - 1 moves, so kMaxMoves + 1 reversed rows need exactly
        // kMaxMoves moves, and the next test row needs one more.
        QTest::newRow("the most that still move")
            << 400 << int(GadgetListModelBase::kMaxMoves) + 1 << false;
        QTest::newRow("one more resets") << 400 << int(GadgetListModelBase::kMaxMoves) + 2 << true;
    }
    void manyMovesReset() {
        QFETCH(int, rows);
        QFETCH(int, reversed);
        QFETCH(bool, reset);
        QStringList before;
        for (int i = 0; i < rows; ++i)
            before << QStringLiteral("r%1").arg(i);
        QStringList after = before;
        // Only the front of the list is reversed. The long tail stays put, which keeps the share
        // of moved rows small, so it is their number that is tested.
        std::reverse(after.begin(), after.begin() + reversed);

        GadgetListModel<Item> model("item");
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems(parse(before.join(' ')));
        SignalLog log(&model);
        model.setItems(parse(after.join(' ')));
        QCOMPARE(describe(model), after.join(' '));
        if (reset) {
            QCOMPARE(log.lines, QStringList{"reset"});
        } else {
            // A reversed run keeps one row in place and moves the others.
            QCOMPARE(log.lines.size(), reversed - 1);
            for (const QString &line : std::as_const(log.lines))
                QVERIFY2(line.startsWith(QLatin1String("move ")), qPrintable(line));
        }
    }

    void limitShowsTheFirstRows_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("after"); // a new list (the same list when empty)
        QTest::addColumn<int>("newLimit");  // the limit after the edit
        QTest::addColumn<QString>("shown"); // the rows shown at the end
        QTest::addColumn<QStringList>("expected");

        // Behind the limit of 3 the model holds "a b c d e". When b goes, the shown rows turn from
        // "a b c" into "a c d", so d has to be announced as new although the list already had it.
        QTest::newRow("a shown row leaves, the next one comes in")
            << "a b c d e" << 3 << "a c d e" << 3 << "a c d"
            << QStringList{"remove 1-1", "insert 2-2"};
        QTest::newRow("a change beyond the limit shows nothing")
            << "a b c d e" << 3 << "a b c d e:2" << 3 << "a b c" << QStringList{};
        // c leaves before x comes in, so a view does not see more rows than the limit even between
        // the two signals.
        QTest::newRow("a new first row pushes the last one out")
            << "a b c" << 3 << "x a b c" << 3 << "x a b" << QStringList{"remove 2-2", "insert 0-0"};
        QTest::newRow("a wider limit adds rows")
            << "a b c d e" << 3 << "" << 5 << "a b c d e" << QStringList{"insert 3-4"};
        QTest::newRow("a narrower limit removes rows")
            << "a b c d e" << 3 << "" << 1 << "a" << QStringList{"remove 1-2"};
        // A limit of -1 means none, whereas 0 is a real limit that hides the whole list, as the
        // next row shows.
        QTest::newRow("no limit shows all")
            << "a b c d e" << 2 << "" << -1 << "a b c d e" << QStringList{"insert 2-4"};
        QTest::newRow("limit 0 shows nothing")
            << "a b" << -1 << "" << 0 << "" << QStringList{"remove 0-1"};
    }
    void limitShowsTheFirstRows() {
        QFETCH(QString, list);
        QFETCH(int, limit);
        QFETCH(QString, after);
        QFETCH(int, newLimit);
        QFETCH(QString, shown);
        QFETCH(QStringList, expected);

        GadgetListModel<Item> model("item");
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Set before the items, so the first load is cut to the limit already.
        model.setLimit(limit);
        model.setItems(parse(list));
        SignalLog log(&model);
        // With no new list setItems is skipped, and the logged signals come from setLimit alone.
        // An edit to an empty list can therefore not be written in this table.
        if (!after.isEmpty())
            model.setItems(parse(after));
        // Where the limit stays as it was, this call must add no signal, since the expected lists
        // then hold those of setItems only.
        model.setLimit(newLimit);
        QCOMPARE(describe(model), shown);
        QCOMPARE(log.lines, expected);
        // The full list is kept whatever the limit shows, which is how a wider limit can bring
        // rows back without another setItems.
        QCOMPARE(model.all().size(), parse(after.isEmpty() ? list : after).size());
        QCOMPARE(model.limit(), newLimit);
    }

    void rowsReadThroughRolesNamedAfterProperties() {
        GadgetListModel<Item> model("item");
        model.setItems(parse("a b:2/x"));
        const QHash<int, QByteArray> names = model.roleNames();
        const int title = names.key("title");
        const int label = names.key("label");
        const int record = names.key("item");
        const int itemId = names.key("itemId");
        // QHash::key gives 0 for a name it does not find, which is below Qt::UserRole, so these
        // checks also catch a missing role.
        QVERIFY(title >= Qt::UserRole && label >= Qt::UserRole && names.key("id") >= Qt::UserRole);
        QVERIFY(record >= Qt::UserRole && itemId >= Qt::UserRole);
        // A set drops duplicates, so a size of 5 proves that the five roles have different
        // numbers.
        QCOMPARE(QSet<int>({title, label, record, itemId, names.key("id")}).size(), 5);

        const QModelIndex second = model.index(1);
        QCOMPARE(model.data(second, title).toString(), QString("2"));
        QCOMPARE(model.data(second, label).value<Label>().name, QString("x"));
        QCOMPARE(model.data(second, record).value<Item>().id, QString("b"));
        QCOMPARE(model.data(second, itemId).toString(), QString("b"));
        // Row 5 of a two-row model gives an invalid index, and data must answer it with an invalid
        // QVariant. The get calls below check the same for one row past the end and for -1.
        QVERIFY(!model.data(model.index(5), title).isValid());

        QCOMPARE(model.get(0).value<Item>().id, QString("a"));
        QVERIFY(!model.get(2).isValid());
        QVERIFY(!model.get(-1).isValid());
        QCOMPARE(model.indexOf("b"), 1);
        QCOMPARE(model.indexOf("zz"), -1);
        const QVariantList all = model.records();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(1).value<Item>().title, QString("2"));
    }

    void singleRowEdits() {
        GadgetListModel<Item> model("item");
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems(parse("a b c"));
        SignalLog log(&model);
        QSignalSpy counts(&model, &GadgetListModelBase::countChanged);

        // The rows go from "a b c" to "a x b c", then "a x b c y". That is why b is replaced as
        // row 2 and c is later removed as row 3.
        model.insert(1, parse("x").first());
        model.append(parse("y").first());
        model.replace(0, parse("a").first()); // the same record: nothing
        model.replace(2, parse("b:2").first());
        QCOMPARE(model.removeById("c"), 1);
        QCOMPARE(model.removeById("nobody"), 0);
        model.removeAt(7); // out of range: nothing
        model.replace(9, parse("q").first());
        QCOMPARE(describe(model), QString("a x b:2 y"));
        QCOMPARE(log.lines,
                 (QStringList{"insert 1-1", "insert 4-4", "change 2-2 item,title", "remove 3-3"}));
        // One signal each for the insert, the append and the removal of c. Replacing a row keeps
        // the count, and the calls that find no row leave it alone.
        QCOMPARE(counts.size(), 3);

        log.lines.clear();
        model.clear();
        // Clearing is sent as a removal of the rows and not as a reset.
        QCOMPARE(log.lines, QStringList{"remove 0-3"});
        QCOMPARE(model.count(), 0);
    }

    void customIdsAndEntities() {
        // A record named by a member's id, as the library entries are.
        GadgetListModel<Track> model("track", [](const Track &t) { return t.id; });
        Track one;
        one.id = "1";
        one.title = "One";
        ArtistSummary artist;
        artist.id = "a";
        artist.name = "Before";
        one.artist = artist;
        Track two = one;
        two.id = "2";
        model.setItems({one, two});

        SignalLog log(&model);
        Track renamed = two;
        // Only the name inside the artist changes; the ids of the track and the artist stay. The
        // row is matched by id, and the change is found only by comparing the nested record's
        // properties.
        renamed.artist->name = "After";
        model.setItems({one, renamed});
        QCOMPARE(log.lines, QStringList{"change 1-1 artist,track"});
        log.lines.clear();
        model.setItems({one, renamed});
        QVERIFY(log.lines.isEmpty());
    }

    void valuesCompare_data() {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("same");
        Label x{"x"}, y{"y"};
        QTest::newRow("texts") << QVariant("a") << QVariant("a") << true;
        QTest::newRow("different texts") << QVariant("a") << QVariant("b") << false;
        // QVariant's own == converts numbers and would call these equal. sameValue keeps the types
        // apart.
        QTest::newRow("number types differ") << QVariant(1) << QVariant(1.0) << false;
        QTest::newRow("both absent") << QVariant() << QVariant() << true;
        // An absent value is not an empty text: an invalid QVariant and one holding "" must
        // differ, or a property going from one to the other would go unnoticed.
        QTest::newRow("one absent") << QVariant() << QVariant("") << false;
        QTest::newRow("records") << QVariant::fromValue(x) << QVariant::fromValue(Label{"x"})
                                 << true;
        QTest::newRow("different records")
            << QVariant::fromValue(x) << QVariant::fromValue(y) << false;
        QTest::newRow("lists of records")
            << QVariant(QVariantList{QVariant::fromValue(x)})
            << QVariant(QVariantList{QVariant::fromValue(Label{"x"})}) << true;
        QTest::newRow("lists of other records")
            << QVariant(QVariantList{QVariant::fromValue(x)})
            << QVariant(QVariantList{QVariant::fromValue(y)}) << false;
        // The shorter list is the start of the longer one, so comparing elements without comparing
        // the lengths would miss the difference.
        QTest::newRow("shorter list")
            << QVariant(QVariantList{1, 2}) << QVariant(QVariantList{1}) << false;
        QTest::newRow("maps") << QVariant(QVariantMap{{"k", QVariant::fromValue(x)}})
                              << QVariant(QVariantMap{{"k", QVariant::fromValue(Label{"x"})}})
                              << true;
        // Same size and same value under different keys, so the keys must be compared too.
        QTest::newRow("maps differ")
            << QVariant(QVariantMap{{"k", 1}}) << QVariant(QVariantMap{{"j", 1}}) << false;
        QTest::newRow("dates") << QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC))
                               << QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC))
                               << true;
    }
    void valuesCompare() {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, same);
        QCOMPARE(GadgetListModelBase::sameValue(a, b), same);
        // Asked both ways round, as a comparison that walks only one side's elements could pass in
        // one order and fail in the other.
        QCOMPARE(GadgetListModelBase::sameValue(b, a), same);
    }
};

QTEST_GUILESS_MAIN(TestGadgetListModel)
#include "tst_gadget_list_model.moc"
