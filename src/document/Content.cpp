#include "document/Content.h"

#include "platform/Preferences.h"
#include "platform/UndoManager.h"

namespace quorvel {

Content::Content(std::optional<Project> project)
    : m_defaults(&Preferences::standard()), m_project(project ? std::move(project) : std::optional<Project>(Project{}))
{
}

Content::~Content() = default;

bool Content::registerUndo(std::function<void()> undo, std::function<void()> redo, const QString& name)
{
    if (!m_undoManager)
        return false;
    m_undoManager->registerUndo(this, std::move(undo), std::move(redo));
    m_undoManager->setActionName(name);
    return true;
}

void Content::postLastTag(const QString& tag)
{
    m_lastTag = tag;
    // Not a change of the project: the journal is not told.
    m_delegates.invoke([&tag](ContentDelegate& d) { d.lastTagPosted(tag); });
}

Project Content::projectWithDraft() const
{
    Project project = m_project.value_or(Project{});
    if (m_draft && m_draft->tile >= 0 && m_draft->tile < project.tiles.size()) {
        Tile& tile = project.tiles[m_draft->tile];
        if (m_draft->notes)
            tile.notes = m_draft->text;
        else
            tile.text = m_draft->text;
    }
    return project;
}

} // namespace quorvel
