#include "platform/InterfaceLanguage.h"

#include "support/ScopedInterfaceLanguage.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace quorvel;

TEST(InterfaceLanguageTest, PreferenceThenTheSystemsChoiceAsGettextReadsIt)
{
    using L = InterfaceLanguage;
    struct Case {
        const char* name;
        QString preference;
        std::map<std::string, QByteArray> environment;
        L expected;
    };
    const Case cases[] = {
        {"nothing set", QStringLiteral("system"), {}, L::English},
        {"French LANG", QStringLiteral("system"), {{"LANG", "fr_FR.UTF-8"}}, L::French},
        {"Canadian French", QStringLiteral("system"), {{"LANG", "fr_CA.UTF-8"}}, L::French},
        {"German LANG", QStringLiteral("system"), {{"LANG", "de_DE.UTF-8"}}, L::English},
        {"C locale", QStringLiteral("system"), {{"LANG", "C.UTF-8"}}, L::English},
        {"LC_MESSAGES before LANG", QStringLiteral("system"), {{"LC_MESSAGES", "fr_BE"}, {"LANG", "en_GB"}}, L::French},
        {"LC_ALL before LC_MESSAGES", QStringLiteral("system"), {{"LC_ALL", "en_US"}, {"LC_MESSAGES", "fr_FR"}}, L::English},
        {"LANGUAGE first", QStringLiteral("system"), {{"LANGUAGE", "fr"}, {"LC_ALL", "en_US.UTF-8"}}, L::French},
        {"LANGUAGE's first entry", QStringLiteral("system"), {{"LANGUAGE", "en_GB:fr"}, {"LANG", "fr_FR"}}, L::English},
        {"empty LANGUAGE skipped", QStringLiteral("system"), {{"LANGUAGE", ""}, {"LANG", "fr_FR"}}, L::French},
        {"preference English", QStringLiteral("en"), {{"LANGUAGE", "fr"}}, L::English},
        {"preference French", QStringLiteral("fr"), {{"LANG", "en_US"}}, L::French},
        {"unknown preference follows the system", QStringLiteral("de"), {{"LANG", "fr_FR"}}, L::French},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto environment = [&](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QByteArray() : found->second;
        };
        EXPECT_EQ(chooseInterfaceLanguage(c.preference, environment), c.expected);
    }
}

TEST(InterfaceLanguageTest, CataloguesSpeakTheirLanguageWithPluralsAndQtsOwnTexts)
{
    const char* context = "ExportController";
    EXPECT_EQ(QCoreApplication::translate(context, "%n tile(s)", nullptr, 1), QStringLiteral("1 tile"));
    EXPECT_EQ(QCoreApplication::translate(context, "%n tile(s)", nullptr, 2), QStringLiteral("2 tiles"));
    {
        ScopedInterfaceLanguage french(InterfaceLanguage::French);
        ASSERT_TRUE(french.loaded);
        EXPECT_EQ(QCoreApplication::translate(context, "There is nothing to export."),
                  QStringLiteral("Il n’y a rien à exporter."));
        EXPECT_EQ(QCoreApplication::translate(context, "%n tile(s)", nullptr, 2), QStringLiteral("2 segments"));
        // Qt's own catalogue: the standard buttons' texts.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        EXPECT_EQ(QLocale().language(), QLocale::French);
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1\u202F234,5"));
    }
    EXPECT_EQ(QCoreApplication::translate(context, "There is nothing to export."),
              QStringLiteral("There is nothing to export."));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}
