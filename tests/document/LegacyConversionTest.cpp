#include "ContentFixtures.h"
#include "LegacyFiles.h"

#include "document/LegacyConversion.h"
#include "document/ProjectFile.h"
#include "platform/FilePanels.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The project legacyRoot() must convert into.
Project expectedConversion(std::optional<qint64> lastID)
{
    Project p;
    p.client = QStringLiteral("ACME");
    p.projectName = QStringLiteral("Study");
    p.phase = QStringLiteral("P1");
    p.lastID = lastID;
    Interview first = interview(0, QStringLiteral("Entretien 1"));
    first.comment = QStringLiteral("chez elle");
    first.category = QStringLiteral("Clients");
    first.date = Date{700000000.5};
    first.audioData = SharedBytes(QByteArray("\x00\x01m4a", 5));
    first.language = Language::fr;
    Interview second = interview(3, QStringLiteral("Word"));
    second.date = Date{-86400.25};
    second.textData = SharedBytes(QByteArray("PK docx"));
    second.language = Language::fr;
    p.interviews = {first, second};
    Tile full = tile(0, 150, 325, QStringLiteral(" bonjour "));
    full.starred = true;
    full.notes = QString();
    full.tags = {QStringLiteral("x"), QStringLiteral("x")};
    full.done = false;
    Tile word = tile(3, 0, std::nullopt, QStringLiteral("paragraphe"));
    word.notes = QStringLiteral("n");
    word.tags = {QStringLiteral("été")};
    word.done = true;
    p.tiles = {full, tile(std::nullopt, 0, std::nullopt, QString()), word};
    return p;
}

QJsonObject withFirstInterview(QJsonObject root, const QString& key, const QJsonValue& value)
{
    QJsonArray interviews = root.value(QStringLiteral("interviews")).toArray();
    QJsonObject first = interviews.at(0).toObject();
    if (value.isUndefined())
        first.remove(key);
    else
        first.insert(key, value);
    interviews.replace(0, first);
    root.insert(QStringLiteral("interviews"), interviews);
    return root;
}

class FakePanels final : public FilePanels {
public:
    FakePanels() { FilePanels::install(this); }
    ~FakePanels() override { FilePanels::install(nullptr); }
    std::optional<QString> openFile(const QString&, const QStringList&) override
    {
        ++opened;
        return openAnswer;
    }
    std::optional<QString> saveFile(const QString&, const QString& suggestedName, const QStringList& nameFilters) override
    {
        suggested = suggestedName;
        filters = nameFilters;
        return saveAnswer;
    }
    std::optional<QString> openAnswer, saveAnswer;
    int opened = 0;
    QString suggested;
    QStringList filters;
};

TEST(LegacyConversion, PureConversionDropsModelsAndSetsFrench)
{
    Project legacy = expectedConversion(7);
    legacy.interviews[0].model = QStringLiteral("ggml-small.bin");
    legacy.interviews[0].language = Language::en;
    legacy.interviews[1].language.reset();
    legacy.indexesToFilter = QList<qint64>{1, 2};
    EXPECT_EQ(convertLegacyProject(legacy), expectedConversion(7));
    legacy.lastID.reset();
    EXPECT_FALSE(convertLegacyProject(legacy).lastID.has_value());
}

TEST(LegacyConversion, FilesWrittenByPlistlibConvert)
{
    const QString dir = freshDir();
    for (std::optional<qint64> lastID : {std::optional<qint64>(), std::optional<qint64>(3)}) {
        const QString legacy = dir + QStringLiteral("/study%1.old").arg(lastID.value_or(-1));
        const QString converted = dir + QStringLiteral("/study%1.quorvel").arg(lastID.value_or(-1));
        writePlistWithPython(legacy, legacyRoot(lastID));
        const QByteArray legacyBytes = readFile(legacy);

        const LegacyConversionResult result = convertLegacyFile(legacy, converted);
        ASSERT_TRUE(result.written()) << result.reason.toStdString();
        const ProjectReadResult read = readProjectFile(converted);
        ASSERT_TRUE(read) << read.error.toStdString();
        EXPECT_EQ(*read.project, expectedConversion(lastID));
        EXPECT_EQ(readFile(legacy), legacyBytes); // never changed
    }
}

TEST(LegacyConversion, AFileWithoutModelsIsAlsoCurrentAndConvertsToTheSameRecordsInFrench)
{
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/plain.quorvel");
    writePlistWithPython(path, withFirstInterview(legacyRoot(3), QStringLiteral("model"), QJsonValue::Undefined));
    const ProjectReadResult current = readProjectFile(path);
    ASSERT_TRUE(current) << current.error.toStdString();

    ASSERT_TRUE(convertLegacyFile(path, dir + QStringLiteral("/out.quorvel")).written());
    Project expected = *current.project;
    for (Interview& i : expected.interviews)
        i.language = Language::fr;
    expected.indexesToFilter = QList<qint64>{};
    EXPECT_EQ(*readProjectFile(dir + QStringLiteral("/out.quorvel")).project, expected);
}

TEST(LegacyConversion, WhatCannotBeConvertedWritesNothingAndSaysWhy)
{
    const QString dir = freshDir();
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const std::vector<Case> cases = {
        {"missing", [](const QString&) {}},
        {"not a property list", [](const QString& p) { writeFile(p, "just text\n"); }},
        {"model number 5", [](const QString& p) { writePlistWithPython(p, withFirstInterview(legacyRoot(), QStringLiteral("model"), 5)); }},
        {"model -1", [](const QString& p) { writePlistWithPython(p, withFirstInterview(legacyRoot(), QStringLiteral("model"), -1)); }},
        {"current format model name",
         [](const QString& p) {
             writePlistWithPython(p, withFirstInterview(legacyRoot(), QStringLiteral("model"), QStringLiteral("ggml-base.bin")));
         }},
        {"name missing",
         [](const QString& p) { writePlistWithPython(p, withFirstInterview(legacyRoot(), QStringLiteral("name"), QJsonValue::Undefined)); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString legacy = dir + QStringLiteral("/in%1.old").arg(n);
        const QString converted = dir + QStringLiteral("/out%1.quorvel").arg(n++);
        c.make(legacy);
        const LegacyConversionResult result = convertLegacyFile(legacy, converted);
        EXPECT_EQ(result.status, LegacyConversionResult::Status::Failed);
        EXPECT_TRUE(result.reason.contains(legacy)) << result.reason.toStdString();
        EXPECT_FALSE(result.reason.contains(u'\n'));
        EXPECT_FALSE(QFileInfo::exists(converted));
    }

    // An existing file is never replaced, the legacy file itself included.
    const QString legacy = dir + QStringLiteral("/study.old");
    writePlistWithPython(legacy, legacyRoot());
    const QByteArray before = readFile(legacy);
    const LegacyConversionResult onItself = convertLegacyFile(legacy, legacy);
    EXPECT_FALSE(onItself.written());
    EXPECT_TRUE(onItself.reason.contains(QStringLiteral("already exists")));
    EXPECT_EQ(readFile(legacy), before);
}

TEST(LegacyConversion, InteractiveCommandSuggestsANameAndNeverReplaces)
{
    FakePanels panels;
    FakeAlerts alerts;
    const QString dir = freshDir();
    const QString legacy = dir + QStringLiteral("/study.old");
    writePlistWithPython(legacy, legacyRoot());
    const QByteArray legacyBytes = readFile(legacy);

    // Cancelling either panel is the user's choice: nothing written, nothing shown.
    EXPECT_EQ(convertLegacyDocument().status, LegacyConversionResult::Status::Cancelled);
    panels.openAnswer = legacy;
    EXPECT_EQ(convertLegacyDocument().status, LegacyConversionResult::Status::Cancelled);
    EXPECT_EQ(panels.suggested, QStringLiteral("study-converted"));
    EXPECT_EQ(panels.filters, QStringList{QStringLiteral("Quorvel project (*.quorvel)")});
    EXPECT_TRUE(alerts.alerts.empty());

    // The legacy file's own place, even after the panel asked about replacing it: one alert.
    panels.saveAnswer = legacy;
    EXPECT_EQ(convertLegacyDocument().status, LegacyConversionResult::Status::Failed);
    EXPECT_EQ(readFile(legacy), legacyBytes);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_TRUE(alerts.alerts[0].second.contains(QStringLiteral("already exists")));

    panels.saveAnswer = dir + QStringLiteral("/study-converted.quorvel");
    const LegacyConversionResult done = convertLegacyDocument();
    ASSERT_TRUE(done.written()) << done.reason.toStdString();
    EXPECT_EQ(*readProjectFile(*panels.saveAnswer).project, expectedConversion(std::nullopt));
    EXPECT_EQ(alerts.alerts.size(), 1u);

    // An undecodable choice is told before any save panel.
    const QString broken = dir + QStringLiteral("/broken.old");
    writePlistWithPython(broken, withFirstInterview(legacyRoot(), QStringLiteral("model"), 9));
    panels.openAnswer = broken;
    panels.suggested.clear();
    EXPECT_EQ(convertLegacyDocument().status, LegacyConversionResult::Status::Failed);
    EXPECT_TRUE(panels.suggested.isEmpty());
    ASSERT_EQ(alerts.alerts.size(), 2u);
    EXPECT_TRUE(alerts.alerts[1].second.contains(broken));
}

TEST(LegacyConversion, SuggestedNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/a/study.old", "study-converted"},
        {"/a/study", "study-converted"},
        {"/a/my.study.old", "my.study-converted"},
        {"/a/.old", ".old-converted"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(convertedFileName(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

} // namespace
