#include "ui/PlainDocumentWindow.h"

#include "document/Content.h"
#include "document/ContentDelegate.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

// Content holds its observers weakly through shared pointers; a QWidget is owned by its parent
// instead, so the window observes through a small object it owns.
class PlainDocumentWindow::Observer final : public ContentDelegate {
public:
    explicit Observer(PlainDocumentWindow* window) : m_window(window) {}
    void tilesRemoved(const QList<qint64>&, bool, bool) override { m_window->refresh(); }
    void tilesInserted(const QList<qint64>&) override { m_window->refresh(); }
    void tilesUpdated(const QList<qint64>&) override { m_window->refresh(); }

private:
    PlainDocumentWindow* m_window;
};

PlainDocumentWindow::PlainDocumentWindow(QWidget* parent)
    : DocumentWindow(parent), m_observer(std::make_shared<Observer>(this))
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    m_nameLabel = new QLabel(central);
    m_nameLabel->setObjectName(QStringLiteral("projectName"));
    QFont big = m_nameLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_nameLabel->setFont(big);
    m_countLabel = new QLabel(central);
    m_countLabel->setObjectName(QStringLiteral("tileCount"));
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_countLabel);
    layout->addStretch();
    setCentralWidget(central);
    resize(640, 420);
    refresh();
}

PlainDocumentWindow::~PlainDocumentWindow() = default;

void PlainDocumentWindow::setRepresentedObject(std::shared_ptr<Content> content)
{
    if (!content || !content->project())
        return;
    m_content = std::move(content);
    m_content->delegates().add(m_observer);
    m_content->setUndoManager(undoManager());
    refresh();
}

void PlainDocumentWindow::documentStateChanged(const QString& displayName, bool edited)
{
    DocumentWindow::documentStateChanged(displayName, edited);
    refresh();
}

void PlainDocumentWindow::refresh()
{
    m_nameLabel->setText(projectNameText());
    m_countLabel->setText(tileCountText());
}

QString PlainDocumentWindow::projectNameText() const
{
    if (!m_content || !m_content->project())
        return {};
    const Project& p = *m_content->project();
    if (p.client.isEmpty())
        return p.projectName;
    if (p.projectName.isEmpty())
        return p.client;
    return p.client + QStringLiteral(" — ") + p.projectName;
}

QString PlainDocumentWindow::tileCountText() const
{
    const qsizetype n = m_content && m_content->project() ? m_content->project()->tiles.size() : 0;
    return n == 1 ? tr("1 tile") : tr("%1 tiles").arg(n);
}

} // namespace quorvel
