#include "platform/Clipboard.h"

namespace quorvel {

namespace {

// Used where no desktop clipboard exists (quorvel-cli): keeps the text in the process.
class ProcessClipboard final : public Clipboard {
public:
    void clearContents() override { m_text.clear(); }
    void setString(const QString& text) override { m_text = text; }
    QString string() const override { return m_text; }

private:
    QString m_text;
};

ProcessClipboard g_process;
Clipboard* g_current = nullptr;

} // namespace

Clipboard& Clipboard::current()
{
    return g_current ? *g_current : g_process;
}

void Clipboard::install(Clipboard* clipboard)
{
    g_current = clipboard;
}

} // namespace quorvel
