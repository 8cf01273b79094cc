#pragma once

#include "ui/DocumentWindow.h"

class QLabel;

namespace quorvel {

// A minimal document window: the project's name and its number of tiles. It stands in until
// the workspace window takes its place, and keeps to what DocumentWindow promises.
class PlainDocumentWindow : public DocumentWindow {
    Q_OBJECT
public:
    explicit PlainDocumentWindow(QWidget* parent = nullptr);
    ~PlainDocumentWindow() override;

    void setRepresentedObject(std::shared_ptr<Content> content) override;
    void documentStateChanged(const QString& displayName, bool edited) override;
    std::shared_ptr<Content> content() const { return m_content; }

    // Re-reads the project; also for changes that tell no observer (appended tiles).
    void refresh();

    QString projectNameText() const;
    QString tileCountText() const;

protected:
    void didUndo() override { refresh(); }

private:
    class Observer;
    std::shared_ptr<Content> m_content;
    std::shared_ptr<Observer> m_observer;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_countLabel = nullptr;
};

} // namespace quorvel
