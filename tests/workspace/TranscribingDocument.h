#pragma once

// A document whose newest interview is about to be transcribed by the window's logic, with the
// real job, engine and content, and a recording view.

#include "RecordingView.h"
#include "document/ContentFixtures.h"
#include "platform/PreferenceKeys.h"
#include "platform/UndoManager.h"
#include "workspace/ViewController.h"

namespace quorvel::test {

// Interview 1 has one transcribed tile and the audio `older`; interview 2, the newest, has the
// audio `newer`. Both are transcribed with `model` of the models folder.
struct TranscribingDocument {
    TranscribingDocument(const QString& model, const SharedBytes& older, const SharedBytes& newer)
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

    MemoryPreferences prefs;
    UndoManager undo;
    RecordingView view;
    Content content{std::optional<Project>(Project{})};
    std::shared_ptr<ViewController> controller;
};

} // namespace quorvel::test
