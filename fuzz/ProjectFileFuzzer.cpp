// Feeds arbitrary bytes to the project-file readers. Beyond "no crash, no leak, no UB": every
// input that decodes must survive the writer and read back to the same bytes, and the reader that
// decodes where the bytes lie (from memory, and from a file read in pages) must agree with the
// one that builds a tree, on success and on the reason of a failure.
#include "document/ProjectFile.h"
#include "document/plist/PlistSource.h"
#include "platform/ReadOnlyFile.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

using namespace quorvel;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every rejected input would log a line; the fuzzer's own output is what matters here.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*=false"));
    return 0;
}

static void checkRoundTrip(const Project& project)
{
    const QByteArray once = encodeProject(project);
    const ProjectReadResult again = decodeProject(std::make_shared<const QByteArray>(once));
    if (!again)
        std::abort(); // we wrote something we cannot read
    // Bytes, not records: a NaN date is a legal value that never equals itself.
    if (encodeProject(*again.project) != once)
        std::abort();
}

static void checkSame(const ProjectReadResult& tree, const ProjectReadResult& lazy)
{
    if (bool(tree) != bool(lazy) || tree.error != lazy.error)
        std::abort();
    if (tree && encodeProject(*tree.project) != encodeProject(*lazy.project))
        std::abort();
}

// The bytes as an open file: an anonymous one, so that nothing touches the disk.
static std::shared_ptr<const ReadOnlyFile> asFile(const uint8_t* data, size_t size)
{
    const int fd = memfd_create("project", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
    auto file = ReadOnlyFile::open(QStringLiteral("/proc/self/fd/%1").arg(fd));
    close(fd);
    if (!file)
        std::abort();
    return file;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = std::make_shared<const QByteArray>(reinterpret_cast<const char*>(data), qsizetype(size));
    const ProjectReadResult current = decodeProject(bytes);
    if (current)
        checkRoundTrip(*current.project);
    else if (current.error.isEmpty())
        std::abort(); // a failure must say why

    plist::PlistSource memory(bytes);
    checkSame(current, decodeProjectFrom(memory));
    plist::PlistSource file(asFile(data, size));
    checkSame(current, decodeProjectFrom(file));

    const ProjectReadResult legacy = decodeLegacyProject(bytes);
    if (legacy)
        checkRoundTrip(*legacy.project);
    return 0;
}
