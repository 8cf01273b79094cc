#pragma once

// Real ZIP archives for tests, written with libzip.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zip.h>

#include <utility>

namespace quorvel::test {

// Entries whose name ends in "/" become folders. Stored uncompressed when `store` is set, so a
// test can find an entry's bytes in the archive and damage them.
inline bool writeZip(const QString& path, const QList<std::pair<QString, QByteArray>>& entries, bool store = false)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, bytes] : entries) {
        const QByteArray rawName = name.toUtf8();
        if (name.endsWith(QLatin1Char('/'))) {
            if (zip_dir_add(archive, rawName.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return zip_discard(archive), false;
            continue;
        }
        // libzip reads the buffer at zip_close, so it gets a copy it frees itself.
        void* copy = malloc(static_cast<size_t>(bytes.size()) + 1);
        memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(bytes.size()), 1);
        const zip_int64_t index = zip_file_add(archive, rawName.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            return zip_discard(archive), false;
        }
        if (store)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0;
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace quorvel::test
