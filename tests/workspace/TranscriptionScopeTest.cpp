// Two document windows transcribing at the same time, with the real job, engine and content and
// two fixture models that say different things: each document must end with its own tiles.

#include "TranscribingDocument.h"
#include "support/TestWait.h"
#include "transcription/TranscriptionTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Document = test::TranscribingDocument;
using test::installModel;

const QSet<QString> kBonjour{QStringLiteral(" Bonjour à tous."), QStringLiteral(" Deuxième segment !")};
const QSet<QString> kOui{QStringLiteral(" Oui"), QStringLiteral(" et non,")};

bool saysOnly(const QString& text, const QSet<QString>& words)
{
    QString rest = text;
    for (const QString& w : words)
        rest.remove(w);
    return rest.isEmpty() && !text.isEmpty();
}

TEST(TranscriptionScope, TwoDocumentsAndTheirTranscribeAgainKeepEveryTileInItsOwnDocument)
{
    installModel(test::speakingModel(), QStringLiteral("bonjour.bin"));
    installModel(test::replyingModel(), QStringLiteral("oui.bin"));
    const SharedBytes older = test::silenceBytes(4);
    const SharedBytes newer = test::silenceBytes(300);
    Document a(QStringLiteral("bonjour.bin"), older, newer);
    Document b(QStringLiteral("oui.bin"), older, newer);

    // Both new interviews transcribe at once; meanwhile each window transcribes its older tile
    // again, which runs the engine a third and a fourth time.
    a.controller->interviewDialogFinished(&a.content);
    b.controller->interviewDialogFinished(&b.content);
    for (Document* d : {&a, &b}) {
        d->view.selection = {0};
        d->controller->transcriptAgain();
    }
    ASSERT_TRUE(test::waitFor(
        [&] {
            return !a.controller->isTranscribing() && !b.controller->isTranscribing()
                   && a.content.project()->tiles.at(0).text != QStringLiteral("à refaire")
                   && b.content.project()->tiles.at(0).text != QStringLiteral("à refaire");
        },
        240000));

    for (const auto& [doc, words] : {std::pair{&a, &kBonjour}, std::pair{&b, &kOui}}) {
        SCOPED_TRACE(doc == &a ? "document A" : "document B");
        const QList<Tile> added = doc->tilesOf(2);
        EXPECT_EQ(added.size(), 20) << "ten windows of two segments, nothing from elsewhere";
        for (const Tile& t : added)
            EXPECT_TRUE(words->contains(QStringLiteral(" ") + t.text)) << t.text.toStdString();
        EXPECT_EQ(doc->tilesOf(1).size(), 1) << "a transcription again changes its tile and adds none";
        EXPECT_TRUE(saysOnly(doc->content.project()->tiles.at(0).text, *words))
            << doc->content.project()->tiles.at(0).text.toStdString();
    }
}

} // namespace
} // namespace quorvel
