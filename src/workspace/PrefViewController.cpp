#include "workspace/PrefViewController.h"

#include "document/Content.h"
#include "platform/Log.h"

namespace quorvel {

PrefViewController::PrefViewController(PrefViewView& view) : m_view(view) {}

PrefViewController::~PrefViewController() = default;

void PrefViewController::viewDidLoad()
{
    if (m_content && !m_content->project()) {
        qCInfo(lcWorkspace, "NO content");
        m_content->setProject(Project{});
    }
    m_documentView = std::make_shared<PrefView>(m_view);
    m_documentView->setContent(m_content);
    m_documentView->setProjectReplaced(m_projectReplaced);
    m_documentView->setProjectFieldAction(m_projectFieldAction);
    m_documentView->refreshEditor();
}

void PrefViewController::saveAndExit()
{
    if (m_callback)
        m_callback(true);
    m_view.closeEditor();
}

} // namespace quorvel
