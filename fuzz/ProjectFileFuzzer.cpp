// Feeds arbitrary bytes to the project-file reader. Beyond "no crash, no leak, no UB", every input
// that decodes must survive the writer and read back to the same bytes.
#include "document/ProjectFile.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = std::make_shared<const QByteArray>(reinterpret_cast<const char*>(data), qsizetype(size));
    const ProjectReadResult current = decodeProject(bytes);
    if (current)
        checkRoundTrip(*current.project);
    else if (current.error.isEmpty())
        std::abort(); // a failure must say why

    const ProjectReadResult legacy = decodeLegacyProject(bytes);
    if (legacy)
        checkRoundTrip(*legacy.project);
    return 0;
}
