#include "ExportTestProject.h"

#include "export/Exporter.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

// A tile's line breaks stay, each further line under the tile's first (after its time and
// marks), so the tiles can still be told apart.
TEST(TxtExport, ATilesLineBreaksStayWithItsFurtherLinesIndented)
{
    Project project = trickyProject();
    project.tiles[2].starred = true;
    project.tiles[2].text = QStringLiteral("ligne 1\r\nligne 2\rligne 3\u2028ligne 4");
    struct Case {
        const char* what;
        ExportOptions options;
        QString expected;
    };
    const Case cases[] = {
        {"time and mark", {},
         QStringLiteral("[00:00:04] ★ ligne 1\n             ligne 2\n             ligne 3\n             ligne 4 [conflit; conflit]\n")},
        {"neither", {.timecodes = false, .tags = false, .marks = false},
         QStringLiteral("\nligne 1\n    ligne 2\n    ligne 3\n    ligne 4\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = freshDir() + QStringLiteral("/out.txt");
        ASSERT_TRUE(exportProject(project, {.format = ExportFormat::Txt, .scope = ExportScope::interview(0), .options = c.options}, path)
                        .ok());
        const QString text = QString::fromUtf8(readFile(path));
        EXPECT_TRUE(text.contains(c.expected)) << text.toStdString();
        EXPECT_FALSE(text.contains(u'\r'));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Client « A » — Étude & <test> · Codage\n"))) << "the phase in the header";
    }
}
