// Two document windows transcribing at the same time, with the real job, engine and content and
// two fixture models that say different things: each document must end with its own tiles.

#include "RecordingView.h"
#include "document/ContentFixtures.h"
#include "platform/PreferenceKeys.h"
#include "platform/UndoManager.h"
#include "speechmodels/ModelsFolder.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"
#include "transcription/TranscriptionTestSupport.h"
#include "workspace/ViewController.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::interview;
using test::tile;

const QSet<QString> kBonjour{QStringLiteral(" Bonjour à tous."), QStringLiteral(" Deuxième segment !")};
const QSet<QString> kOui{QStringLiteral(" Oui"), QStringLiteral(" et non,")};

SharedBytes silence(double seconds)
{
    const QString wav = test::freshDir() + QStringLiteral("/silence.wav");
    test::makeSilence(wav, seconds);
    return SharedBytes(test::readFile(wav));
}

// A document whose interview 1 has one transcribed tile and whose new interview 2 (five minutes,
// so ten 30-second windows) is about to be transcribed with `model`.
struct Document {
    Document(const QString& model, const SharedBytes& older, const SharedBytes& newer)
    {
        prefs.setString(prefs::model, model);
        Project p;
        Interview first = interview(1, QStringLiteral("Ancien"));
        first.audioData = older;
        first.model = model;
        first.language = Language::fr;
        Interview second = interview(2, QStringLiteral("Nouveau"));
        second.audioData = newer;
        second.model = model;
        second.language = Language::fr;
        p.interviews = {first, second};
        p.tiles = {tile(1, 0, 150, QStringLiteral("à refaire"))};
        p.lastID = 2;
        content.setProject(p);
        content.setDefaults(prefs);
        controller = std::make_shared<ViewController>(view, &prefs);
        controller->viewDidLoad();
        controller->setRepresentedObject(&content, &undo);
    }
    QList<Tile> tilesOf(qint64 interviewId) const
    {
        QList<Tile> out;
        for (const Tile& t : content.project()->tiles) {
            if (t.interviewId == interviewId)
                out << t;
        }
        return out;
    }

    test::MemoryPreferences prefs;
    UndoManager undo;
    test::RecordingView view;
    Content content{std::optional<Project>(Project{})};
    std::shared_ptr<ViewController> controller;
};

void installModel(const QString& source, const QString& name)
{
    QDir().mkpath(modelsFolderPath());
    const QString target = QDir(modelsFolderPath()).filePath(name);
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(source, target));
}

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
    const SharedBytes older = silence(4);
    const SharedBytes newer = silence(300);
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
