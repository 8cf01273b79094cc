#pragma once

// The document window opened on a small project, as the window tests drive it.

#include "document/ContentFixtures.h"
#include "platform/UndoManager.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileTableModel.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/ViewController.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quorvel::test {

using Popup = ViewControllerView::Popup;

// Ten tiles: 0-5 of "Anne" (category "enseignants"), 6-9 of "Bob" (no category).
inline Project tenTiles()
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob"))};
    p.interviews[0].category = QStringLiteral("enseignants");
    for (int i = 0; i < 10; ++i)
        p.tiles.append(tile(i < 6 ? 1 : 2, i * 500, i * 500 + 450, QStringLiteral("tile %1").arg(i)));
    p.tiles[2].starred = true;
    p.tiles[7].starred = true;
    p.tiles[3].notes = QStringLiteral("à revoir");
    p.tiles[4].text = QStringLiteral("Notre École est loin");
    p.tiles[8].text = QStringLiteral("une ecole de musique");
    p.tiles[5].done = true;
    p.lastID = 2;
    return p;
}

struct OpenWindow {
    explicit OpenWindow(std::optional<Project> project = tenTiles())
        : content(std::make_shared<Content>(std::move(project)))
    {
        window.attachToDocument(&undo);
        window.setRepresentedObject(content);
        window.show();
        QCoreApplication::processEvents();
    }
    const Project& project() const { return *content->project(); }
    void choose(Popup which, const QString& title)
    {
        QComboBox* combo = window.popup(which);
        const int i = combo->findData(title);
        ASSERT_GE(i, 0) << title.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // The document tells its window after every change of its undo steps; here the test does.
    void undoOnce()
    {
        window.documentStateChanged(QStringLiteral("Projet"), true);
        ASSERT_TRUE(window.undoAction()->isEnabled());
        window.undoAction()->trigger();
    }
    // Opens the cell's editor; closed editors linger until the event loop deletes them.
    GrowingTextEdit* edit(const QModelIndex& index)
    {
        window.table()->setCurrentIndex(index);
        window.table()->edit(index);
        for (auto* editor : window.table()->viewport()->findChildren<GrowingTextEdit*>()) {
            if (!editor->isHidden())
                return editor;
        }
        return nullptr;
    }
    QModelIndex cell(qint64 tileRow, int column) const
    {
        return window.proxy()->mapFromSource(window.tileModel()->index(int(tileRow), column));
    }

    test::FakeAlerts alerts;
    test::FakeClipboard clipboard;
    UndoManager undo;
    std::shared_ptr<Content> content;
    WorkspaceWindow window;
};

inline QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> out;
    for (qint64 i = first; i <= last; ++i)
        out.append(i);
    return out;
}

} // namespace quorvel::test
