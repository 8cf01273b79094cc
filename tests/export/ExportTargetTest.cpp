#include "ExportTestProject.h"

#include "document/ProjectFile.h"
#include "export/ExportProgress.h"
#include "export/Exporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode;
}

// A bound socket left on disk, as a program that listened there leaves it.
bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

ExportRequest requestFor(ExportFormat format, const QString& projectPath, bool replaceProjects = false)
{
    return {.format = format, .scope = ExportScope::interview(0), .projectPath = projectPath, .replaceProjects = replaceProjects};
}

} // namespace

// What an export may write to: a file or a character device. The project being exported, through
// whatever name, and any other project are replaced only when asked; what cannot take a file is
// refused in one line, and nothing is left beside any of them.
TEST(ExportTarget, ProjectsAndWhatIsNoFileAreRefusedDevicesWrittenInto)
{
    const Project project = trickyProject();
    const QString dir = freshDir();
    const QString study = dir + QStringLiteral("/study.quorvel");
    const QString other = dir + QStringLiteral("/other.quorvel");
    ASSERT_TRUE(writeProjectFile(project, study));
    ASSERT_TRUE(writeProjectFile(Project{}, other));
    ASSERT_TRUE(QFile::link(study, dir + QStringLiteral("/link-to-study")));
    ASSERT_EQ(::link(QFile::encodeName(study).constData(), QFile::encodeName(dir + QStringLiteral("/study-again")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(makeSocket(dir + QStringLiteral("/socket")));
    const QByteArray studyBytes = readFile(study);
    const QByteArray otherBytes = readFile(other);

    struct Case {
        const char* what;
        QString target;
        QString refusal; // empty: written
    };
    const Case cases[] = {
        {"the project itself", study, QStringLiteral("is the project being exported: the export would replace it")},
        {"a link to the project", dir + QStringLiteral("/link-to-study"),
         QStringLiteral("is the project being exported: the export would replace it")},
        {"another name of the project", dir + QStringLiteral("/study-again"),
         QStringLiteral("is the project being exported: the export would replace it")},
        {"another project", other, QStringLiteral("is a project file: the export would replace it")},
        {"/dev/null", QStringLiteral("/dev/null"), {}},
        {"a FIFO", dir + QStringLiteral("/fifo"), QStringLiteral("it is a FIFO (named pipe), and an export goes to a file")},
        {"a folder", dir + QStringLiteral("/folder"), QStringLiteral("it is a folder, and an export goes to a file")},
        {"a socket", dir + QStringLiteral("/socket"), QStringLiteral("it is a socket, and an export goes to a file")},
    };
    const QStringList before = entries(dir);
    for (ExportFormat format : allExportFormats) {
        for (const Case& c : cases) {
            SCOPED_TRACE(exportFormatExtension(format).toStdString() + " onto " + c.what);
            const mode_t type = modeOf(c.target) & S_IFMT;
            const ExportResult result = exportProject(project, requestFor(format, study), c.target);
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(result.ok()) << result.error.toStdString();
            } else {
                EXPECT_FALSE(result.ok());
                EXPECT_TRUE(result.error.contains(c.target)) << result.error.toStdString();
                EXPECT_TRUE(result.error.endsWith(c.refusal)) << result.error.toStdString();
            }
            EXPECT_EQ(modeOf(c.target) & S_IFMT, type) << "the node itself is never replaced";
            EXPECT_EQ(readFile(study), studyBytes);
            EXPECT_EQ(readFile(other), otherBytes);
            EXPECT_EQ(entries(dir), before);
        }
    }
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/link-to-study")).isSymLink());

    // Asked for, a project is replaced like any file (through the link, which stays).
    const ExportResult forced = exportProject(project, requestFor(ExportFormat::Txt, study, true), dir + QStringLiteral("/link-to-study"));
    ASSERT_TRUE(forced.ok()) << forced.error.toStdString();
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/link-to-study")).isSymLink());
    EXPECT_FALSE(readFile(study).startsWith("bplist00"));
    ASSERT_TRUE(exportProject(project, requestFor(ExportFormat::Csv, {}, true), other).ok());
    EXPECT_FALSE(readFile(other).startsWith("bplist00"));
}

// A full device says the system's reason, for every format.
TEST(ExportTarget, AFullDeviceSaysSo)
{
    const Project project = trickyProject();
    for (ExportFormat format : allExportFormats) {
        SCOPED_TRACE(exportFormatExtension(format).toStdString());
        const ExportResult result = exportProject(project, requestFor(format, {}), QStringLiteral("/dev/full"));
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, QStringLiteral("cannot write /dev/full: No space left on device"));
    }
}

namespace {

// Notes the permissions of the temporary file while the export writes it.
class WatchingProgress final : public ExportProgress {
public:
    explicit WatchingProgress(QString dir)
        : m_dir(std::move(dir))
    {
    }
    void setProgress(double) override
    {
        for (const QString& name : QDir(m_dir).entryList({QStringLiteral("*.saving-*")}, QDir::Files | QDir::Hidden))
            modes.insert(name, modeOf(m_dir + u'/' + name) & 07777);
    }
    QMap<QString, mode_t> modes;

private:
    QString m_dir;
};

} // namespace

// Research data: a new export and a new project are the owner's alone, whatever the umask; a
// file replaced keeps the permissions its owner gave it. What a killed export left in the
// folder goes with the next export there, and only that.
TEST(ExportTarget, NewFilesAreTheOwnersAloneAndLeftoversOfKilledExportsGo)
{
    const Project project = trickyProject();
    const QString dir = freshDir();
    const mode_t previous = ::umask(022);
    for (ExportFormat format : allExportFormats) {
        SCOPED_TRACE(exportFormatExtension(format).toStdString());
        const QString fresh = dir + QStringLiteral("/new.") + exportFormatExtension(format);
        WatchingProgress watching(dir);
        ASSERT_TRUE(exportProject(project, requestFor(format, {}), fresh, &watching).ok());
        EXPECT_EQ(modeOf(fresh) & 07777, 0600u);
        for (auto it = watching.modes.cbegin(); it != watching.modes.cend(); ++it)
            EXPECT_EQ(it.value(), 0600u) << it.key().toStdString();

        const QString shared = dir + QStringLiteral("/shared.") + exportFormatExtension(format);
        writeFile(shared, "an earlier export");
        ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        ASSERT_TRUE(exportProject(project, requestFor(format, {}), shared).ok());
        EXPECT_EQ(modeOf(shared) & 07777, 0640u);
    }
    ASSERT_TRUE(writeProjectFile(project, dir + QStringLiteral("/new.quorvel")));
    EXPECT_EQ(modeOf(dir + QStringLiteral("/new.quorvel")) & 07777, 0600u);
    ::umask(previous);

    const QString folder = freshDir();
    const QStringList stale{QStringLiteral("a.qdpx.saving-Ab3dE9"), QStringLiteral("study.quorvel.saving-000000")};
    for (const QString& name : stale)
        writeOldFile(folder + u'/' + name, "PK");
    // Not a leftover of ours: another name, or written since this process started (a writer
    // that has just begun).
    const QStringList kept{QStringLiteral("a.qdpx.saving-toolong"), QStringLiteral("a.qdpx.XyZ123"),
                           QStringLiteral("b.docx.saving-Fresh1")};
    writeOldFile(folder + u'/' + kept[0], "PK");
    writeOldFile(folder + u'/' + kept[1], "PK");
    writeFile(folder + u'/' + kept[2], "PK");
    ASSERT_TRUE(exportProject(project, requestFor(ExportFormat::Txt, {}), folder + QStringLiteral("/out.txt")).ok());
    QStringList expected = kept + QStringList{QStringLiteral("out.txt")};
    expected.sort();
    EXPECT_EQ(entries(folder), expected);
}
