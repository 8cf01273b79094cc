#include "document/Content.h"
#include "platform/UndoManager.h"
#include "support/RecordingAlerts.h"
#include "support/ScopedInterfaceLanguage.h"
#include "transcription/AudioPreparation.h"
#include "transcription/ProgressEstimate.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quorvel;

namespace {

Project twoInterviews()
{
    Project p;
    for (qint64 id : {0, 1}) {
        Interview interview;
        interview.id = id;
        interview.name = QStringLiteral("Entretien %1").arg(id);
        interview.category = QStringLiteral("Terrain");
        p.interviews << interview;
        Tile tile;
        tile.interviewId = id;
        tile.start = id * 100;
        tile.tags = {QStringLiteral("école")};
        p.tiles << tile;
    }
    p.lastID = 1;
    return p;
}

} // namespace

// The French texts that users of the earlier French-only versions know are given word for word,
// their spacing included; the rest follow French typography (a no-break space before "?" and
// "!", a narrow one before "%").
TEST(FrenchTexts, AlertsAndProgressSpeakFrenchWordForWord)
{
    ScopedInterfaceLanguage french(InterfaceLanguage::French);
    ASSERT_TRUE(french.loaded);

    test::RecordingAlerts alerts{false};
    Content content(twoInterviews());
    UndoManager undo;
    content.setUndoManager(&undo);
    EXPECT_FALSE(content.deleteInterview(0));
    EXPECT_FALSE(content.deleteCategory(QStringLiteral("Terrain")));
    EXPECT_FALSE(content.removeTag(QStringLiteral("école")));
    content.mergeTiles({0, 1});
    std::vector<test::Shown> expectedConfirmations{
        {QStringLiteral("Supprimer l’interview\u00A0?"), QStringLiteral("Supprimer Entretien 0"), QStringLiteral("Supprimer")},
        {QStringLiteral("Supprimer la catégorie\u00A0?"), QStringLiteral("Supprimer Terrain"), QStringLiteral("Supprimer")},
        {QStringLiteral("Supprimer l’étiquette\u00A0?"), QStringLiteral("Supprimer école"), QStringLiteral("Supprimer")},
    };
    EXPECT_EQ(alerts.confirmations, expectedConfirmations);
    EXPECT_EQ(alerts.joined(), QStringList{QStringLiteral("Fusion impossible…|Les entrées ne sont pas toutes dans la même "
                                                          "interview\u00A0!|OK")});

    struct Case {
        const char* what;
        std::function<QString()> text;
        QString french;
    };
    const Case cases[] = {
        {"duration alert title", [] { return durationAlertTitle(); }, QStringLiteral("TROP LONG…")},
        {"duration alert message", [] { return durationAlertMessage(7260); },
         QStringLiteral("La durée maximale est limitée à 120 min.\n(durée trouvée : 121 min)")},
        {"normalisation", [] { return normalisationLabel(300000, 600); }, QStringLiteral("Normalisation audio : 50%")},
        {"transcription progress", [] { return ProgressEstimate::text(0.45, std::nullopt); },
         QStringLiteral("45\u202F%")},
        {"transcription progress and time left", [] { return ProgressEstimate::text(0.45, 6 * 60.0); },
         QStringLiteral("45\u202F% · environ 6 min restantes")},
        {"legacy conversion", [] { return QCoreApplication::translate("LegacyConversion", "Conversion failed"); },
         QStringLiteral("Conversion impossible")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text(), c.french);
    }
}
