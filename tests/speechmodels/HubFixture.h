#pragma once

// A model hub on 127.0.0.1: the file-tree page of the pinned model repository and a few of
// the files it links, shaped like the real hub's (resolve and blob links, "?download=true",
// sizes as "77.7 MB" followed by "LFS", a redirect to a file server, an unserved file).

#include "platform/PreferenceKeys.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>

namespace quorvel::test {

// The repository the hub serves: the one a fresh install reads.
inline const QString hubRepository = prefs::defaultModelRepository;
inline const QString hubRevision = QStringLiteral("5a10114910a842d38f44a48fdb1e676bf55db8aa");
inline const QString hubTreePath = QLatin1Char('/') + hubRepository + QStringLiteral("/tree/") + hubRevision;

inline QString resolvePath(const QString& file)
{
    return QLatin1Char('/') + hubRepository + QStringLiteral("/resolve/") + hubRevision + QLatin1Char('/') + file;
}

inline QByteArray hubPage()
{
    const QByteArray r = resolvePath(QString()).toUtf8();
    return "<!doctype html><html><head><title>files</title></head><body><ul>\n"
           "<li><a href=\"/" + hubRepository.toUtf8() + "/blob/" + hubRevision.toUtf8() + "/ggml-tiny.bin\">ggml-tiny.bin</a>\n"
           "  <a href=\"" + r + "ggml-tiny.bin?download=true\" title=\"Download file\">77.7 MB\n    <span>LFS</span>\n  </a></li>\n"
           "<li><a href=\"" + r + "ggml-base.en.bin?download=true\">148 MB LFS</a></li>\n"
           "<li><a href=\"" + r + "ggml-base.bin?download=true\">148 MB  LFS</a></li>\n"
           "<li><a href=\"" + r + "ggml-base-encoder.mlmodelc.zip?download=true\">37.9 MB LFS</a></li>\n"
           "<li><a href=\"" + r + "ggml-large.bin?download=true\">3.09 GB LFS</a></li>\n"
           "<li><a href=\"" + r + "ggml-small.bin?download=true\">466 MB LFS</a></li>\n"
           "<li><a href=\"" + r + "README.md?download=true\">1.2 kB</a></li>\n"
           "<li><a href=\"" + r + "notes.txt\">3 kB</a></li>\n"
           "<li><a href=\"" + r + "GGML-SHOUT.BIN\">1 MB LFS</a></li>\n"
           "<li><a>no address</a> <a href=\"https://elsewhere.example/ggml-x.bin\">ggml-x</a></li>\n"
           "</ul></body></html>\n";
}

// Recognisable bytes of a given length, so a test can tell a complete file from a truncated one.
inline QByteArray patternBytes(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + (i * 7) % 61);
    return bytes;
}

// An encoder archive as the hub serves it: one folder, zipped by the `zip` program (so that test
// programs without libzip can use it too).
inline QByteArray encoderArchive()
{
    const QString dir = freshDir(QStringLiteral("enc"));
    QDir().mkpath(dir + QStringLiteral("/ggml-base-encoder.mlmodelc/weights"));
    writeFile(dir + QStringLiteral("/ggml-base-encoder.mlmodelc/model.mil"), patternBytes(20000, 'm'));
    writeFile(dir + QStringLiteral("/ggml-base-encoder.mlmodelc/weights/weight.bin"), patternBytes(50000, 'w'));
    QProcess zip;
    zip.setWorkingDirectory(dir);
    zip.start(QStringLiteral("zip"), {QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("enc.zip"),
                                      QStringLiteral("ggml-base-encoder.mlmodelc")});
    if (!zip.waitForFinished(30000) || zip.exitCode() != 0)
        return {};
    return readFile(dir + QStringLiteral("/enc.zip"));
}

struct Hub {
    QByteArray tiny = patternBytes(600 * 1024, 'a');   // served with a length
    QByteArray base = patternBytes(90 * 1024, 'b');    // served without one
    QByteArray baseEn = patternBytes(40 * 1024, 'c');  // behind a redirect
    QByteArray encoderZip;                             // a real archive holding one folder
};

inline Hub serveHub(LocalHttpServer& server)
{
    Hub hub;
    hub.encoderZip = encoderArchive();
    using Route = LocalHttpServer::Route;
    server.route(hubTreePath, Route{200, hubPage(), true, false, {}, "text/html; charset=utf-8"});
    server.route(resolvePath(QStringLiteral("ggml-tiny.bin")), Route{200, hub.tiny});
    server.route(resolvePath(QStringLiteral("ggml-base.bin")), Route{200, hub.base, false});
    server.route(resolvePath(QStringLiteral("ggml-base.en.bin")),
                 Route{302, {}, true, false, server.base().toUtf8() + "/cdn/ggml-base.en.bin"});
    server.route(QStringLiteral("/cdn/ggml-base.en.bin"), Route{200, hub.baseEn});
    server.route(resolvePath(QStringLiteral("ggml-base-encoder.mlmodelc.zip")), Route{200, hub.encoderZip});
    return hub;
}

} // namespace quorvel::test
