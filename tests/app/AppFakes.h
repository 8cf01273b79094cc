#pragma once

#include "platform/FilePanels.h"
#include "support/RecordingAlerts.h"

#include <QStringList>
#include <QtCore/qtestsupport_core.h>

#include <optional>

namespace quorvel::test {

// Panels that answer with the next prepared path (nothing: cancelled).
class ScriptedPanels final : public FilePanels {
public:
    std::optional<QString> nextOpen;
    std::optional<QString> nextSave;
    int saveAsked = 0;
    std::optional<QString> openFile(const QString&, const QStringList&) override { return std::exchange(nextOpen, {}); }
    std::optional<QString> saveFile(const QString&, const QString&, const QStringList&) override
    {
        ++saveAsked;
        return std::exchange(nextSave, {});
    }
};

// Installs the fakes for one test and takes them out again.
// The alerts answer confirmations with "Cancel" unless told otherwise.
struct InstalledFakes {
    RecordingAlerts alerts{false};
    ScriptedPanels panels;
    InstalledFakes() { FilePanels::install(&panels); }
    ~InstalledFakes() { FilePanels::install(nullptr); }
    // Nothing was shown and nothing was asked.
    bool quiet() const { return alerts.alerts.empty() && alerts.confirmations.empty(); }
};

template <class Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = 10000)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

} // namespace quorvel::test
