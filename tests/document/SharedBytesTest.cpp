#include "document/SharedBytes.h"
#include "platform/ReadOnlyFile.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;

namespace {

QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// The same 3 MiB + 5 bytes behind a 100-byte prefix, in memory and in a file.
struct Backends {
    const QByteArray payload = pattern((3 << 20) + 5);
    const QString path = test::freshDir() + QStringLiteral("/bytes.bin");
    SharedBytes memory;
    SharedBytes file;

    Backends()
    {
        const QByteArray whole = QByteArray(100, 'h') + payload + QByteArray(7, 't');
        test::writeFile(path, whole);
        memory = SharedBytes(std::make_shared<const QByteArray>(whole), 100, payload.size());
        const auto opened = ReadOnlyFile::open(path);
        EXPECT_TRUE(opened);
        file = SharedBytes(opened, 100, payload.size());
    }
};

} // namespace

TEST(SharedBytesTest, RangedReadsGiveTheSameBytesFromMemoryAndFromAFile)
{
    Backends b;
    for (const SharedBytes* bytes : {&b.memory, &b.file}) {
        SCOPED_TRACE(bytes->isInMemory() ? "memory" : "file");
        ASSERT_EQ(bytes->size(), b.payload.size());

        struct Case {
            qint64 offset, length, expected;
        };
        const qint64 n = b.payload.size();
        for (const Case& c : {Case{0, 10, 10}, Case{12345, 1 << 20, 1 << 20}, Case{n - 3, 10, 3}, Case{n, 10, 0},
                              Case{n + 50, 10, 0}, Case{5, 0, 0}}) {
            SCOPED_TRACE(c.offset);
            QByteArray out(qsizetype(c.length), '\0');
            EXPECT_EQ(bytes->read(c.offset, out.data(), c.length), c.expected);
            EXPECT_EQ(out.left(qsizetype(c.expected)), b.payload.mid(qsizetype(c.offset), qsizetype(c.expected)));
            EXPECT_EQ(bytes->readRange(c.offset, c.length).value_or("x"), b.payload.mid(qsizetype(c.offset), qsizetype(c.expected)));
        }
        char one;
        EXPECT_EQ(bytes->read(-1, &one, 1), -1);

        // A device seeks and reads anywhere without loading the rest.
        std::unique_ptr<QIODevice> device = bytes->openDevice();
        ASSERT_TRUE(device->isOpen());
        EXPECT_FALSE(device->isSequential());
        EXPECT_EQ(device->size(), n);
        ASSERT_TRUE(device->seek(2 << 20));
        EXPECT_EQ(device->read(1000), b.payload.mid(2 << 20, 1000));
        ASSERT_TRUE(device->seek(n - 2));
        EXPECT_EQ(device->readAll(), b.payload.right(2));
        EXPECT_TRUE(device->atEnd());
        EXPECT_EQ(device->write("no"), -1);

        QByteArray copied;
        QBuffer sink(&copied);
        sink.open(QIODevice::WriteOnly);
        EXPECT_TRUE(bytes->writeTo(sink));
        EXPECT_EQ(copied, b.payload);

        EXPECT_EQ(bytes->view(), QByteArrayView(b.payload));
        EXPECT_EQ(QByteArray(bytes->data(), bytes->size()), b.payload);
        EXPECT_EQ(bytes->toByteArray(), b.payload);
    }
}

TEST(SharedBytesTest, EqualityComparesBytesButNotTheSameSliceTwice)
{
    Backends b;
    EXPECT_EQ(b.memory, b.file);
    EXPECT_TRUE(SharedBytes(b.file).isSameSliceAs(b.file));
    EXPECT_FALSE(b.memory.isSameSliceAs(b.file));

    QByteArray other = b.payload;
    other[other.size() - 1] = char(other.back() ^ 1);
    EXPECT_FALSE(SharedBytes(other) == b.file);
    EXPECT_FALSE(SharedBytes(b.payload.left(10)) == b.file);
    EXPECT_EQ(SharedBytes(), SharedBytes(QByteArray()));
}

TEST(SharedBytesTest, AFileRenamedOverKeepsTheOpenedBytes)
{
    Backends b;
    const QString replacement = b.path + QStringLiteral(".new");
    test::writeFile(replacement, QByteArray(10, 'n'));
    ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(b.path).constData()), 0);
    EXPECT_EQ(b.file.readRange(0, 1 << 20).value_or(QByteArray()), b.payload.left(1 << 20));
    EXPECT_EQ(b.file, b.memory);
    EXPECT_NE(ReadOnlyFile::identityOf(b.path), b.file.file()->identity());
}

// Another program writes the open file where it lies: no byte of it is the slice's any more,
// even those the change may have left alone, since nothing tells which those are.
TEST(SharedBytesTest, AFileChangedInPlaceFailsEveryReadWithAReason)
{
    const struct {
        const char* name;
        std::function<void(const QString& path)> change;
    } cases[] = {
        {"shortened", [](const QString& path) { ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 1000), 0); }},
        {"zeroed",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_EQ(f.write(QByteArray(f.size(), '\0')), f.size());
         }},
        {"rewritten longer",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             ASSERT_GT(f.write(pattern(4 << 20)), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Backends b;
        // Older than the change can be, on any clock.
        QFile old(b.path);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        old.close();
        const auto opened = ReadOnlyFile::open(b.path);
        ASSERT_TRUE(opened);
        const SharedBytes slice(opened, 100, b.payload.size());
        ASSERT_TRUE(opened->stillHolds(100, b.payload.size()));
        c.change(b.path);

        QString error;
        QByteArray out(4096, '\0');
        EXPECT_EQ(slice.read(0, out.data(), 500, &error), -1);
        EXPECT_TRUE(error.contains(QStringLiteral("“bytes.bin”"))) << qPrintable(error);
        EXPECT_FALSE(slice.readRange(800, 400));
        EXPECT_FALSE(opened->stillHolds(0, 10));

        std::unique_ptr<QIODevice> device = slice.openDevice();
        EXPECT_EQ(device->read(out.data(), 4096), -1);
        EXPECT_FALSE(device->errorString().isEmpty());

        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        EXPECT_FALSE(slice.writeTo(sink, &error));

        // Whole access comes back empty rather than pointing past what could be read.
        EXPECT_TRUE(slice.view().isEmpty());
        EXPECT_EQ(slice.size(), b.payload.size());
        EXPECT_FALSE(slice == b.memory);
    }
}

TEST(SharedBytesTest, OnlyRegularFilesOpenAndNothingBlocks)
{
    const QString dir = test::freshDir();
    const QString fifo = dir + QStringLiteral("/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString regular = dir + QStringLiteral("/file");
    test::writeFile(regular, "abc");
    const QString link = dir + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(regular, link));

    struct Case {
        QString path;
        bool opens;
    };
    for (const Case& c : {Case{fifo, false}, Case{dir, false}, Case{QStringLiteral("/dev/zero"), false},
                          Case{dir + QStringLiteral("/missing"), false}, Case{regular, true}, Case{link, true}}) {
        SCOPED_TRACE(qPrintable(c.path));
        QString error;
        const auto file = ReadOnlyFile::open(c.path, &error);
        EXPECT_EQ(bool(file), c.opens);
        EXPECT_EQ(error.isEmpty(), c.opens);
        if (file) {
            char out[3];
            EXPECT_TRUE(file->readAt(0, out, 3));
            EXPECT_EQ(QByteArray(out, 3), "abc");
        }
    }
}
