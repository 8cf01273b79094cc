#include "document/plist/LazyPlist.h"
#include "document/plist/PlistReader.h"
#include "document/plist/PlistWriter.h"

#include "RawPlist.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;
using namespace quorvel::plist;
using quorvel::test::bytesOf;
using quorvel::test::RawPlist;

namespace {

PlistReadResult readBytes(const QByteArray& bytes)
{
    return PlistReader::read(std::make_shared<const QByteArray>(bytes));
}

// What the in-place decoder says of the bytes: empty when it takes them.
QString lazyCheckError(const QByteArray& bytes)
{
    PlistSource source(std::make_shared<const QByteArray>(bytes));
    LazyPlist list(source);
    return list.check() ? QString() : list.error();
}

PlistValue str(const char16_t* s)
{
    return PlistValue::fromString(QString::fromUtf16(s));
}

PlistValue ints(std::initializer_list<qint64> values)
{
    PlistArray a;
    for (qint64 v : values)
        a.push_back(PlistValue::fromInteger(v));
    return PlistValue::fromArray(std::move(a));
}

// The trailer of an encoded list: offset size, reference size, object count, table offset.
struct Trailer {
    int offsetSize;
    int refSize;
    quint64 objectCount;
    quint64 offsetTable;
};

quint64 bigEndianAt(const QByteArray& b, qsizetype pos, int size)
{
    quint64 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | quint8(b[pos + i]);
    return v;
}

Trailer trailerOf(const QByteArray& b)
{
    const qsizetype t = b.size() - 32;
    return {quint8(b[t + 6]), quint8(b[t + 7]), bigEndianAt(b, t + 8, 8), bigEndianAt(b, t + 24, 8)};
}

QByteArray patched(QByteArray bytes, qsizetype posFromEnd, char value)
{
    bytes[bytes.size() - posFromEnd] = value;
    return bytes;
}

} // namespace

TEST(PlistCodec, EveryValueTypeSurvivesARoundTrip)
{
    QByteArray big(70000, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 31 + 7);

    PlistDictionary nested;
    nested.emplace_back(QStringLiteral("empty array"), PlistValue::fromArray({}));
    nested.emplace_back(QStringLiteral("empty dictionary"), PlistValue::fromDictionary({}));
    nested.emplace_back(QStringLiteral("clé à accents"), PlistValue::fromBool(true));

    PlistArray values{
        PlistValue::fromString(QString()),
        str(u"plain ascii"),
        str(u"Entretien à Besançon, été"),
        str(u"🎙️ micro 😀"),                                        // surrogate pairs
        PlistValue::fromString(QString(300, QLatin1Char('x'))),     // count in a following integer
        PlistValue::fromString(QString(300, QChar(0x00E9))),        // UTF-16 with a long count
        ints({0, 1, 14, 15, 255, 256, 65535, 65536, 4294967295LL, 4294967296LL,
              std::numeric_limits<qint64>::max(), -1, -256, std::numeric_limits<qint64>::min()}),
        PlistValue::fromUnsigned(quint64(1) << 63),
        PlistValue::fromUnsigned(~quint64(0)),
        PlistValue::fromBool(true),
        PlistValue::fromBool(false),
        PlistValue::fromReal(0.1),
        PlistValue::fromReal(-1e300),
        PlistValue::fromReal(std::numeric_limits<double>::quiet_NaN()),
        PlistValue::fromDate(Date{0}),
        PlistValue::fromDate(Date{-31622400.5}),       // 1999-12-31 23:59:59.5
        PlistValue::fromDate(Date{-3155760000.125}),   // 1901, with a fraction
        PlistValue::fromDate(Date{798124523.123456789}),
        PlistValue::fromDate(Date{4102444800.0 - 978307200.0 + 0.75}), // 2100: past 32-bit seconds
        PlistValue::fromData(SharedBytes()),
        PlistValue::fromData(SharedBytes(QByteArray("\x00\x01\xff", 3))),
        PlistValue::fromData(SharedBytes(big)),
        PlistValue::fromDictionary(std::move(nested)),
        PlistValue(),
    };
    const PlistValue root = PlistValue::fromArray(std::move(values));

    const QByteArray bytes = PlistWriter::toBytes(root);
    ASSERT_TRUE(bytes.startsWith("bplist00"));
    const PlistReadResult back = readBytes(bytes);
    ASSERT_TRUE(back) << back.error.toStdString();
    EXPECT_EQ(*back.value, root);
    EXPECT_EQ(back.value->array()[17].toDate().secondsSinceReferenceDate, 798124523.123456789);
}

TEST(PlistCodec, WritesTheSmallestFormOfStringsAndIntegers)
{
    // One object per file: it starts right after the eight-byte signature.
    struct Case {
        PlistValue value;
        QByteArray object;
    } cases[] = {
        {str(u"abc"), bytesOf({0x53, 'a', 'b', 'c'})},
        {str(u"é"), bytesOf({0x61, 0x00, 0xE9})},
        {str(u"😀"), bytesOf({0x62, 0xD8, 0x3D, 0xDE, 0x00})},
        {PlistValue::fromString(QString()), bytesOf({0x50})},
        {PlistValue::fromInteger(0), bytesOf({0x10, 0x00})},
        {PlistValue::fromInteger(255), bytesOf({0x10, 0xFF})},
        {PlistValue::fromInteger(256), bytesOf({0x11, 0x01, 0x00})},
        {PlistValue::fromInteger(65536), bytesOf({0x12, 0x00, 0x01, 0x00, 0x00})},
        {PlistValue::fromInteger(4294967296LL), bytesOf({0x13, 0, 0, 0, 1, 0, 0, 0, 0})},
        {PlistValue::fromInteger(-1), bytesOf({0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {PlistValue::fromBool(true), bytesOf({0x09})},
        {PlistValue::fromDate(Date{-0.5}), bytesOf({0x33, 0xBF, 0xE0, 0, 0, 0, 0, 0, 0})},
        {PlistValue::fromData(SharedBytes(QByteArray(15, 'z'))), bytesOf({0x4F, 0x10, 0x0F}) + QByteArray(15, 'z')},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = PlistWriter::toBytes(c.value);
        EXPECT_EQ(bytes.mid(8, c.object.size()).toHex(' '), c.object.toHex(' '));
        EXPECT_EQ(trailerOf(bytes).offsetTable, quint64(8 + c.object.size())) << c.object.toHex(' ').constData();
    }
}

TEST(PlistCodec, ReadsEveryIntegerWidth)
{
    struct Case {
        QByteArray object;
        qint64 expected;
    } cases[] = {
        {bytesOf({0x10, 0xFF}), 255},
        {bytesOf({0x11, 0xFF, 0xFE}), 65534},
        {bytesOf({0x12, 0xFF, 0xFF, 0xFF, 0xFF}), 4294967295LL},
        {bytesOf({0x13, 0x80, 0, 0, 0, 0, 0, 0, 0}), std::numeric_limits<qint64>::min()},
        {bytesOf({0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}), -2},
        // The 16-byte form: high half zero, or all ones for a negative low half.
        {bytesOf({0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00}), 256},
        {bytesOf({0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF6}), -10},
    };
    for (const Case& c : cases) {
        const PlistReadResult r = readBytes(RawPlist{{c.object}}.build());
        ASSERT_TRUE(r) << r.error.toStdString();
        ASSERT_TRUE(r.value->isInteger());
        EXPECT_EQ(r.value->toInteger(), c.expected) << c.object.toHex(' ').constData();
    }
    // Above the signed range: kept as an unsigned value rather than failing the whole file.
    const PlistReadResult u = readBytes(RawPlist{{bytesOf({0x14, 0, 0, 0, 0, 0, 0, 0, 0,
                                                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}}.build());
    ASSERT_TRUE(u) << u.error.toStdString();
    ASSERT_TRUE(u.value->isUnsigned());
    EXPECT_EQ(u.value->toUnsigned(), ~quint64(0));
    // A 4-byte real reads as its double value.
    const PlistReadResult f = readBytes(RawPlist{{bytesOf({0x22, 0x3F, 0xC0, 0, 0})}}.build());
    ASSERT_TRUE(f) << f.error.toStdString();
    EXPECT_EQ(f.value->toReal(), 1.5);
}

TEST(PlistCodec, RepeatedStringsAndKeysAreStoredOnce)
{
    PlistArray rows;
    for (int i = 0; i < 1000; ++i) {
        PlistDictionary row;
        row.emplace_back(QStringLiteral("speaker"), str(u"Interviewer"));
        row.emplace_back(QStringLiteral("turn"), PlistValue::fromInteger(i % 3));
        row.emplace_back(QStringLiteral("ok"), PlistValue::fromBool(true));
        rows.push_back(PlistValue::fromDictionary(std::move(row)));
    }
    const PlistValue root = PlistValue::fromArray(std::move(rows));
    const QByteArray bytes = PlistWriter::toBytes(root);
    // The array, 1000 dictionaries, three keys, one string, three integers, one boolean.
    const Trailer t = trailerOf(bytes);
    EXPECT_EQ(t.objectCount, 1u + 1000u + 3u + 1u + 3u + 1u);
    EXPECT_EQ(t.refSize, 2);
    const PlistReadResult back = readBytes(bytes);
    ASSERT_TRUE(back) << back.error.toStdString();
    EXPECT_EQ(*back.value, root);
}

TEST(PlistCodec, DataComesOutAsSlicesOfTheInputBuffer)
{
    PlistArray items{PlistValue::fromData(SharedBytes(QByteArray(100000, 'a'))),
                     PlistValue::fromData(SharedBytes(QByteArray("tiny")))};
    const auto bytes = std::make_shared<const QByteArray>(PlistWriter::toBytes(PlistValue::fromArray(std::move(items))));
    EXPECT_EQ(trailerOf(*bytes).offsetSize, 4); // past 65535 bytes
    const PlistReadResult r = PlistReader::read(bytes);
    ASSERT_TRUE(r) << r.error.toStdString();
    for (const PlistValue& item : r.value->array()) {
        const char* p = item.toData().data();
        EXPECT_GE(p, bytes->constData());
        EXPECT_LE(p + item.toData().size(), bytes->constData() + bytes->size());
    }
    EXPECT_EQ(r.value->array()[0].toData().size(), 100000);
    EXPECT_EQ(r.value->array()[1].toData().view(), QByteArrayView("tiny"));
}

TEST(PlistCodec, ARepeatedKeyKeepsTheLastValue)
{
    // {"k": 1, "k": 2} written by hand: keys 1 and 1, values 2 and 3.
    RawPlist raw{{bytesOf({0xD2, 0x01, 0x01, 0x02, 0x03}), bytesOf({0x51, 'k'}), bytesOf({0x10, 0x01}),
                  bytesOf({0x10, 0x02})}};
    const PlistReadResult r = readBytes(raw.build());
    ASSERT_TRUE(r) << r.error.toStdString();
    ASSERT_NE(r.value->value(QLatin1String("k")), nullptr);
    EXPECT_EQ(r.value->value(QLatin1String("k"))->toInteger(), 2);
}

// Past 4 GiB of output the offset table needs 8-byte entries. The data is one buffer referred to
// many times and the device keeps only the tail, so this costs no memory.
TEST(PlistCodec, OffsetsGrowToEightBytesPastFourGigabytes)
{
    class TailDevice : public QIODevice {
    public:
        QByteArray tail;
        quint64 total = 0;

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 size) override
        {
            total += quint64(size);
            tail.append(data, qsizetype(std::min<qint64>(size, 4096)));
            if (tail.size() > 1 << 16)
                tail = tail.right(4096);
            return size;
        }
    };
    const SharedBytes chunk(QByteArray(64 << 20, 'q'));
    PlistArray items;
    for (int i = 0; i < 66; ++i) // 66 × 64 MiB = 4.125 GiB
        items.push_back(PlistValue::fromData(chunk));
    TailDevice device;
    device.open(QIODevice::WriteOnly);
    QString error;
    ASSERT_TRUE(PlistWriter::write(PlistValue::fromArray(std::move(items)), device, &error)) << error.toStdString();

    const Trailer t = trailerOf(device.tail);
    EXPECT_EQ(t.offsetSize, 8);
    EXPECT_EQ(t.objectCount, 67u);
    EXPECT_EQ(t.offsetTable + 67 * 8 + 32, device.total);
    // The last data object starts where 65 earlier ones (each 64 MiB plus a 6-byte header) end.
    const qsizetype last = device.tail.size() - 32 - 8;
    const quint64 headers = 8 + 3 + 66; // signature, array marker with its count, 66 refs
    EXPECT_EQ(bigEndianAt(device.tail, last, 8), headers + 65 * (quint64(64 << 20) + 6));
}

TEST(PlistCodec, BadBytesFailWithAReason)
{
    const QByteArray valid = RawPlist{{bytesOf({0xA1, 0x01}), bytesOf({0x10, 0x05})}}.build();
    ASSERT_TRUE(readBytes(valid));

    auto raw = [](std::vector<QByteArray> objects) { return RawPlist{std::move(objects)}; };
    auto withCount = [&](quint64 n) { RawPlist r = raw({bytesOf({0x10, 0x05})}); r.objectCount = n; return r.build(); };
    auto withTop = [&](quint64 n) { RawPlist r = raw({bytesOf({0x10, 0x05})}); r.topObject = n; return r.build(); };
    auto withTable = [&](quint64 n) { RawPlist r = raw({bytesOf({0x10, 0x05})}); r.offsetTable = n; return r.build(); };
    auto withOffset = [&](quint64 n) {
        RawPlist r = raw({bytesOf({0x10, 0x05})});
        r.offsetOverrides = {{0, n}};
        return r.build();
    };
    RawPlist moreObjectsThanBytes = raw({bytesOf({0x09}), QByteArray(), QByteArray()});

    const struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"empty", QByteArray(), "not a binary property list"},
        {"other signature", QByteArray("bplist01") + valid.mid(8), "not a binary property list"},
        {"xml", QByteArray("<?xml version=\"1.0\"?><plist/>"), "not a binary property list"},
        {"signature only", QByteArray("bplist00\x10\x01", 10), "truncated file"},
        {"last byte cut", valid.chopped(1), "bad trailer"},
        {"half cut", valid.left(valid.size() / 2 + 4), ""},
        {"offset size 0", patched(valid, 26, 0), "bad trailer: offset size 0"},
        {"reference size 9", patched(valid, 25, 9), "bad trailer"},
        {"no objects", withCount(0), "object count out of range"},
        {"object count overflows", withCount(quint64(1) << 63), "object count out of range"},
        {"object count past the table", withCount(2), "object count out of range"},
        {"more objects than bytes", moreObjectsThanBytes.build(), "more objects than bytes"},
        {"top object out of range", withTop(1), "top object out of range"},
        {"table offset huge", withTable(~quint64(0)), "offset table out of range"},
        {"table offset in the signature", withTable(3), "offset table out of range"},
        {"object offset in the table", withOffset(10), "object offset out of range"},
        {"object offset in the signature", withOffset(2), "object offset out of range"},
        {"object offset huge", [&] { RawPlist r = raw({bytesOf({0x10, 0x05})}); r.offsetSize = 8;
                                     r.offsetOverrides = {{0, ~quint64(0)}}; return r.build(); }(),
         "object offset out of range"},
        {"reference out of range", raw({bytesOf({0xA1, 0x07}), bytesOf({0x10, 0x05})}).build(),
         "object reference out of range"},
        {"array holds itself", raw({bytesOf({0xA1, 0x00})}).build(), "reference cycle"},
        {"cycle through a dictionary",
         raw({bytesOf({0xA1, 0x01}), bytesOf({0xD1, 0x02, 0x00}), bytesOf({0x51, 'k'})}).build(), "reference cycle"},
        {"key is an integer", raw({bytesOf({0xD1, 0x01, 0x02}), bytesOf({0x10, 0x01}), bytesOf({0x10, 0x02})}).build(),
         "dictionary key is not a string"},
        {"string count past the end", raw({bytesOf({0x5F, 0x13, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}).build(),
         "count larger than the remaining bytes"},
        {"UTF-16 count past the end", raw({bytesOf({0x66, 0x00, 0x41})}).build(), "count larger than the remaining bytes"},
        {"array count past the end", raw({bytesOf({0xAF, 0x12, 0x10, 0x00, 0x00, 0x00})}).build(),
         "count larger than the remaining bytes"},
        {"dictionary count past the end", raw({bytesOf({0xD3, 0x00, 0x00, 0x00})}).build(),
         "count larger than the remaining bytes"},
        {"data count negative", raw({bytesOf({0x4F, 0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}).build(),
         "bad count"},
        {"count is not an integer", raw({bytesOf({0x5F, 0x22, 0x00, 0x00, 0x00, 0x00})}).build(), "bad count"},
        {"count marker at the end", raw({bytesOf({0x5F})}).build(), "truncated object"},
        {"integer of 32 bytes", raw({bytesOf({0x15, 0x00})}).build(), "bad integer size"},
        {"integer cut short", raw({bytesOf({0x13, 0x01})}).build(), "truncated object"},
        {"16-byte integer too big",
         raw({bytesOf({0x14, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})}).build(), "integer out of range"},
        {"16-byte integer with a lone sign half",
         raw({bytesOf({0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0})}).build(),
         "integer out of range"},
        {"count of 2^63", raw({bytesOf({0x5F, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0})}).build(),
         "bad count"},
        {"real cut short", raw({bytesOf({0x23, 0x01, 0x02, 0x03})}).build(), "truncated object"},
        {"date cut short", raw({bytesOf({0x33, 0x01})}).build(), "truncated object"},
        {"date of 4 bytes", raw({bytesOf({0x32, 0, 0, 0, 0})}).build(), "unsupported object type 0x32"},
        {"uid", raw({bytesOf({0x80, 0x01})}).build(), "unsupported object type 0x80"},
        {"fill byte", raw({bytesOf({0x0F})}).build(), "unsupported object type 0x0f"},
        {"set", raw({bytesOf({0xC1, 0x01}), bytesOf({0x09})}).build(), "unsupported object type 0xc1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlistReadResult r = readBytes(c.bytes);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_TRUE(r.error.contains(QLatin1String(c.error))) << r.error.toStdString();
        // Project files are decoded in place: that decoder must refuse the same bytes for the
        // same reason.
        EXPECT_EQ(lazyCheckError(c.bytes).toStdString(), r.error.toStdString());
    }
    EXPECT_FALSE(PlistReader::read(nullptr));
}

TEST(PlistCodec, NestingIsCappedAndSharedContainersDecodeOnce)
{
    // n arrays, each holding the next; offsets and references in two bytes.
    auto chain = [](int n, int refsPerArray) {
        RawPlist r;
        r.offsetSize = 4;
        r.refSize = 2;
        for (int i = 0; i < n; ++i) {
            QByteArray o = bytesOf({0xA0 | refsPerArray});
            for (int k = 0; k < refsPerArray; ++k)
                o += bytesOf({(i + 1) >> 8, (i + 1) & 0xFF});
            r.objects.push_back(o);
        }
        r.objects.push_back(bytesOf({0x10, 0x2A}));
        return r.build();
    };
    const PlistReadResult deep = readBytes(chain(PlistReader::maxDepth + 10, 1));
    EXPECT_FALSE(deep);
    EXPECT_TRUE(deep.error.contains(QLatin1String("nesting deeper than"))) << deep.error.toStdString();
    EXPECT_EQ(lazyCheckError(chain(PlistReader::maxDepth + 10, 1)).toStdString(), deep.error.toStdString());
    EXPECT_TRUE(readBytes(chain(PlistReader::maxDepth, 1)));
    EXPECT_TRUE(lazyCheckError(chain(PlistReader::maxDepth, 1)).isEmpty());

    // 200 levels of arrays that each hold the next one twice: 2^200 paths, 201 objects.
    const PlistReadResult wide = readBytes(chain(200, 2));
    ASSERT_TRUE(wide) << wide.error.toStdString();
    const PlistValue* v = &*wide.value;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(v->array().size(), 2u);
        if (i < 199) {
            EXPECT_EQ(&v->array()[0].array(), &v->array()[1].array()); // one shared array
        }
        v = &v->array()[0];
    }
    EXPECT_EQ(v->toInteger(), 42);
}
