/*
 * Unpacks a ZIP archive into a folder with libzip in two stages. extractZipArchive opens the
 * archive with consistency checks and creates a uniquely named staging folder inside the target,
 * and extractInto writes every entry there. Only when all entries have succeeded are the staged
 * top-level items moved into the target, each replacing an item of the same name. The staging
 * folder is removed once extraction has run, so a failed extraction leaves the target untouched,
 * apart from items already moved before a later move fails.
 */
#include "speechmodels/ZipExtractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <zip.h>

#include <memory>

namespace quorvel {

namespace {

struct ArchiveCloser {
    // zip_discard closes the archive without writing anything back, which is all a read-only
    // archive needs.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Names are taken as written in the archive; any that could lead outside the target folder
// (absolute, a drive letter, a ".." component with either slash) are refused outright.
bool isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // A ':' as second character marks a drive such as "C:x", which is refused on every system.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    // Backslashes count as separators too, so "a\..\b" is caught like "a/../b"; "." and empty
    // components pass here and are folded later by cleanPath.
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool removeAnything(const QString& path)
{
    const QFileInfo info(path);
    // A link to a folder is removed as a link, without following it, so its target's contents
    // stay.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

ZipExtractResult failure(const QString& message)
{
    return ZipExtractResult{false, message};
}

ZipExtractResult extractInto(zip_t* archive, const QString& staging)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Every name is checked before a byte is written.
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A name libzip cannot return becomes empty and is refused by isSafeEntryName.
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!isSafeEntryName(name))
            return failure(QCoreApplication::translate("ZipExtractor", "entry name '%1' points outside the folder").arg(name));
        names << name;
    }

    // One 64 KiB buffer is reused for every entry.
    std::unique_ptr<char[]> buffer(new char[1 << 16]);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString& name = names.at(i);
        const QString target = QDir::cleanPath(staging + QLatin1Char('/') + name);
        // A second guard after cleanPath. A name that cleans to the staging folder itself, such as
        // ".", fails as well, because the trailing slash is required.
        if (!target.startsWith(staging + QLatin1Char('/')))
            return failure(QCoreApplication::translate("ZipExtractor", "entry name '%1' points outside the folder").arg(name));
        // A name ending in '/' is a folder entry: only the folder is made.
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(target))
                return failure(QCoreApplication::translate("ZipExtractor", "cannot create folder %1").arg(target));
            continue;
        }
        // Parent folders are created even when the archive has no entries for them.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return failure(QCoreApplication::translate("ZipExtractor", "cannot create folder for %1").arg(name));

        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size recorded here is compared with the bytes read once the loop ends.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            return failure(QCoreApplication::translate("ZipExtractor", "cannot read entry %1: %2").arg(name, QString::fromUtf8(zip_strerror(archive))));
        zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry)
            return failure(QCoreApplication::translate("ZipExtractor", "cannot open entry %1: %2").arg(name, QString::fromUtf8(zip_strerror(archive))));
        QFile out(target);
        // Truncate means that a name listed twice in the archive keeps only the last entry's
        // bytes.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            zip_fclose(entry);
            return failure(QCoreApplication::translate("ZipExtractor", "cannot write %1: %2").arg(target, out.errorString()));
        }
        // libzip checks the CRC-32 as the last bytes are read: a mismatch shows as a failed
        // final read, so every read's result and the byte count both matter.
        zip_uint64_t total = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(entry, buffer.get(), 1 << 16);
            if (n < 0) {
                const QString why = QString::fromUtf8(zip_file_strerror(entry));
                zip_fclose(entry);
                return failure(QCoreApplication::translate("ZipExtractor", "entry %1 is damaged: %2").arg(name, why));
            }
            if (n == 0)
                break;
            if (out.write(buffer.get(), n) != n) {
                zip_fclose(entry);
                return failure(QCoreApplication::translate("ZipExtractor", "cannot write %1: %2").arg(target, out.errorString()));
            }
            total += static_cast<zip_uint64_t>(n);
        }
        // zip_fclose can report an error that no read showed, as a nonzero libzip error code.
        const int closed = zip_fclose(entry);
        if (closed != 0)
            return failure(QCoreApplication::translate("ZipExtractor", "entry %1 is damaged (libzip error %2)").arg(name).arg(closed));
        // The comparison is made only when libzip knows the entry's size.
        if ((stat.valid & ZIP_STAT_SIZE) && total != stat.size)
            return failure(QCoreApplication::translate("ZipExtractor", "entry %1 is short: %2 of %3 bytes").arg(name).arg(total).arg(stat.size));
        // flush pushes Qt's buffered bytes into the file before it closes at the end of the
        // iteration, so a write that fails at this point is still reported.
        if (!out.flush())
            return failure(QCoreApplication::translate("ZipExtractor", "cannot write %1: %2").arg(target, out.errorString()));
    }
    return ZipExtractResult{true, {}};
}

} // namespace

ZipExtractResult extractZipArchive(const QString& archivePath, const QString& folder)
{
    int openError = 0;
    // ZIP_CHECKCONS has libzip check the archive's consistency when it opens, so some damaged
    // files are refused before anything is written.
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        zip_error_t error;
        // zip_open reports a failure only as an int code, which is wrapped in a zip_error_t to get
        // its message.
        zip_error_init_with_code(&error, openError);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return failure(QCoreApplication::translate("ZipExtractor", "cannot open archive %1: %2").arg(archivePath, why));
    }

    // Made absolute so that the staging prefix test in extractInto compares two absolute paths.
    const QString base = QDir(folder).absolutePath();
    const QString staging =
        base + QStringLiteral("/.unzip-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(staging))
        return failure(QCoreApplication::translate("ZipExtractor", "cannot create folder %1").arg(staging));

    ZipExtractResult result = extractInto(archive.get(), staging);
    if (result.ok) {
        // Only top-level items are moved, and each folder carries its contents with it.
        const QStringList items = QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& item : items) {
            const QString target = base + QLatin1Char('/') + item;
            // isSymLink also catches a dangling link, which exists() misses.
            if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
                removeAnything(target); // a fresh download replaces what an older one unpacked
            // A rename within the same parent folder, so nothing is copied.
            if (!QDir().rename(staging + QLatin1Char('/') + item, target)) {
                result = failure(QCoreApplication::translate("ZipExtractor", "cannot move %1 into %2").arg(item, base));
                break;
            }
        }
    }
    // Runs after success too, when the moves have emptied the folder, as well as after a failure,
    // when it still holds what was left.
    QDir(staging).removeRecursively();
    return result;
}

} // namespace quorvel
