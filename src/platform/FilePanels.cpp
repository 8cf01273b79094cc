#include "platform/FilePanels.h"

namespace quorvel {

namespace {

// Without a user interface no file can be chosen: every panel is cancelled.
class NoPanels final : public FilePanels {
public:
    std::optional<QString> openFile(const QString&, const QStringList&) override { return std::nullopt; }
    std::optional<QString> saveFile(const QString&, const QString&, const QStringList&) override { return std::nullopt; }
};

NoPanels g_none;
FilePanels* g_current = nullptr;

} // namespace

FilePanels& FilePanels::current()
{
    return g_current ? *g_current : g_none;
}

void FilePanels::install(FilePanels* panels)
{
    g_current = panels;
}

} // namespace quorvel
