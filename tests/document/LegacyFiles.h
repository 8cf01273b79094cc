#pragma once

// Legacy project files for the tests, written by Python's plistlib (an independent writer of
// the format) from a JSON description: {"$date": seconds} is a date, {"$data": base64} bytes.

#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quorvel::test {

inline void writePlistWithPython(const QString& path, const QJsonObject& root)
{
    const ProcessResult r = runProcess(QStringLiteral("/usr/bin/python3"),
                                       {QStringLiteral(QUORVEL_SOURCE_DIR "/tests/document/write_plist.py"), path},
                                       QJsonDocument(root).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(r.started) << "python3 did not start";
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
}

inline QJsonObject jsonDate(double seconds) { return {{QStringLiteral("$date"), seconds}}; }
inline QJsonObject jsonData(const QByteArray& bytes)
{
    return {{QStringLiteral("$data"), QString::fromLatin1(bytes.toBase64())}};
}

// A legacy project: two interviews (models 2 and none, languages en and de), three tiles that use
// every tile field, no lastID unless asked.
inline QJsonObject legacyRoot(std::optional<qint64> lastID = std::nullopt)
{
    QJsonObject first{{QStringLiteral("id"), 0},
                      {QStringLiteral("name"), QStringLiteral("Entretien 1")},
                      {QStringLiteral("comment"), QStringLiteral("chez elle")},
                      {QStringLiteral("category"), QStringLiteral("Clients")},
                      {QStringLiteral("date"), jsonDate(700000000.5)},
                      {QStringLiteral("audioData"), jsonData(QByteArray("\x00\x01m4a", 5))},
                      {QStringLiteral("model"), 2},
                      {QStringLiteral("language"), QStringLiteral("en")}};
    QJsonObject second{{QStringLiteral("id"), 3},
                       {QStringLiteral("name"), QStringLiteral("Word")},
                       {QStringLiteral("date"), jsonDate(-86400.25)},
                       {QStringLiteral("textData"), jsonData("PK docx")},
                       {QStringLiteral("language"), QStringLiteral("de")}};
    QJsonObject full{{QStringLiteral("interviewId"), 0}, {QStringLiteral("start"), 150},
                     {QStringLiteral("end"), 325},       {QStringLiteral("text"), QStringLiteral(" bonjour ")},
                     {QStringLiteral("starred"), true},  {QStringLiteral("notes"), QString()},
                     {QStringLiteral("tags"), QJsonArray{QStringLiteral("x"), QStringLiteral("x")}},
                     {QStringLiteral("done"), false}};
    QJsonObject bare{{QStringLiteral("start"), 0},
                     {QStringLiteral("text"), QString()},
                     {QStringLiteral("starred"), false},
                     {QStringLiteral("tags"), QJsonArray{}}};
    QJsonObject word{{QStringLiteral("interviewId"), 3}, {QStringLiteral("start"), 0},
                     {QStringLiteral("text"), QStringLiteral("paragraphe")}, {QStringLiteral("starred"), false},
                     {QStringLiteral("notes"), QStringLiteral("n")}, {QStringLiteral("tags"), QJsonArray{QStringLiteral("été")}},
                     {QStringLiteral("done"), true}};
    QJsonObject root{{QStringLiteral("client"), QStringLiteral("ACME")},
                     {QStringLiteral("projectName"), QStringLiteral("Study")},
                     {QStringLiteral("phase"), QStringLiteral("P1")},
                     {QStringLiteral("interviews"), QJsonArray{first, second}},
                     {QStringLiteral("tiles"), QJsonArray{full, bare, word}}};
    if (lastID)
        root.insert(QStringLiteral("lastID"), *lastID);
    return root;
}

} // namespace quorvel::test
