// Shapes (keys and types without the content) and the parser that reuses its memory.
#include "core/json/json_value.h"

#include <QTest>

using namespace orvane;

namespace {

std::string shapeOf(const QByteArray &json) {
    std::string out;
    // appendShape adds to the string it is given, so it starts out empty here and the result is
    // the shape of this document alone.
    JsonValue::parse(json).appendShape(out);
    return out;
}

} // namespace

class TestJsonValue : public QObject {
    Q_OBJECT

private slots:
    void shapes_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        // Values of one type may differ freely, in number, length of text, or true against false:
        // the two booleans count as the same type.
        QTest::newRow("other values") << QByteArray(R"({"id":1,"t":"x","f":true})")
                                      << QByteArray(R"({"id":2,"t":"yy","f":false})") << true;
        QTest::newRow("escaped key is the key")
            << QByteArray(R"({"title":"a"})") << QByteArray(R"({"ti\u0074le":"b"})") << true;
        QTest::newRow("key order")
            << QByteArray(R"({"a":1,"b":2})") << QByteArray(R"({"b":2,"a":1})") << false;
        QTest::newRow("whole vs real")
            << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1.0})") << false;
        // 18446744073709551615 is 2^64 - 1, beyond the largest signed 64-bit number, so it counts
        // as another type than 1 does.
        QTest::newRow("signed vs beyond signed")
            << QByteArray(R"({"a":1})") << QByteArray(R"({"a":18446744073709551615})") << false;
        QTest::newRow("text vs null")
            << QByteArray(R"({"a":"x"})") << QByteArray(R"({"a":null})") << false;
        QTest::newRow("missing key")
            << QByteArray(R"({"a":1,"b":2})") << QByteArray(R"({"a":1})") << false;
        QTest::newRow("nested key")
            << QByteArray(R"({"o":{"name":"x"}})") << QByteArray(R"({"o":{"nam":"x"}})") << false;
        QTest::newRow("nested type")
            << QByteArray(R"({"o":{"name":"x"}})") << QByteArray(R"({"o":{"name":7}})") << false;
        QTest::newRow("list element types")
            << QByteArray(R"({"l":[1,"x"]})") << QByteArray(R"({"l":[1,2]})") << false;
        // The elements are taken one by one, so two lists of the same type but different lengths
        // have different shapes.
        QTest::newRow("list length")
            << QByteArray(R"({"l":[1]})") << QByteArray(R"({"l":[1,1]})") << false;
        // A key's length goes first, so no key can run into the next one.
        QTest::newRow("keys do not run together")
            << QByteArray(R"({"ab":1,"c":1})") << QByteArray(R"({"a":1,"bc":1})") << false;
    }

    void shapes() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        // Compares the answer and not the shapes themselves, since many rows expect them to
        // differ.
        QCOMPARE(shapeOf(a) == shapeOf(b), same);
    }

    // A value kept from one document stays whole while the parser reads the next ones.
    void parserKeepsHeldDocuments() {
        JsonDocumentParser parser;
        // Held across the parses below and read only after them. If the parser reused memory that
        // this value still refers to, the later documents would overwrite it.
        const JsonValue first = parser.parse(R"({"name":"first","n":[1,2]})");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(parser.parse(R"({"name":"next"})")["name"].toString(), QString("next"));
        QCOMPARE(first["name"].toString(), QString("first"));
        QCOMPARE(first["n"].at(1).toInt(), 2);
        // The text ends after the colon, so parsing throws. The next line checks that the same
        // parser can still be used after a failure.
        QVERIFY_THROWS_EXCEPTION(JsonParseError, parser.parse(R"({"name":)"));
        QCOMPARE(parser.parse("[true]").at(0).toBool(), true);
        // Read once more in full, now that a failed parse and another good one have come after the
        // first check.
        QCOMPARE(first.toJson(), QString(R"({"name":"first","n":[1,2]})"));
    }
};

QTEST_GUILESS_MAIN(TestJsonValue)
#include "tst_json_value.moc"
