#pragma once

#include "workspace/PrefView.h"

#include <functional>
#include <memory>

namespace quorvel {

class Content;

// Hosts the project editor's form and reports to the document window when the user leaves it.
//
//   PrefViewController editor(view);
//   editor.setContent(content);
//   editor.setCallback([window](bool) { window->editorClosed(); });
//   editor.viewDidLoad();      // the form shows the project
//   ...
//   editor.saveAndExit();      // the callback, then the editor goes
class PrefViewController {
public:
    explicit PrefViewController(PrefViewView& view);
    ~PrefViewController();
    PrefViewController(const PrefViewController&) = delete;
    PrefViewController& operator=(const PrefViewController&) = delete;

    void setContent(Content* content) { m_content = content; }
    Content* content() const { return m_content; }
    void setCallback(std::function<void(bool)> callback) { m_callback = std::move(callback); }
    // Handed to the form at load (see PrefView).
    void setProjectReplaced(std::function<void()> replaced) { m_projectReplaced = std::move(replaced); }
    void setProjectFieldAction(std::function<void(PrefView::Field, const QString&)> action)
    {
        m_projectFieldAction = std::move(action);
    }

    // A content without project gets a new empty one; then the form is made and shows the project.
    void viewDidLoad();
    // Every change has been stored by its own action already: this only reports and closes.
    void saveAndExit();

    // The form (documentView); null before viewDidLoad.
    PrefView* documentView() const { return m_documentView.get(); }

private:
    PrefViewView& m_view;
    Content* m_content = nullptr;
    std::function<void(bool)> m_callback;
    std::function<void()> m_projectReplaced;
    std::function<void(PrefView::Field, const QString&)> m_projectFieldAction;
    std::shared_ptr<PrefView> m_documentView;
};

} // namespace quorvel
