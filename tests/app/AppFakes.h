#pragma once

#include "app/DocumentController.h"
#include "platform/Alerts.h"
#include "platform/FilePanels.h"

#include <QStringList>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <optional>

namespace quorvel::test {

// Records alerts instead of showing them; confirmations answer as told.
class RecordingAlerts final : public Alerts {
public:
    struct Shown {
        QString title;
        QString message;
    };
    QList<Shown> shown;
    bool confirm = false;
    void showAlert(const QString& title, const QString& message, const QString&) override
    {
        shown.append({title, message});
    }
    bool confirmAlert(const QString& message, const QString& informative, const QString&) override
    {
        shown.append({message, informative});
        return confirm;
    }
};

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
struct InstalledFakes {
    RecordingAlerts alerts;
    ScriptedPanels panels;
    InstalledFakes()
    {
        Alerts::install(&alerts);
        FilePanels::install(&panels);
    }
    ~InstalledFakes()
    {
        Alerts::install(nullptr);
        FilePanels::install(nullptr);
    }
};

template <class Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = 10000)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

// Opens a document and waits for the controller's answer: the document, or null when it failed.
inline DocumentSession* openAndWait(DocumentController& c, const QString& path, bool* called = nullptr)
{
    DocumentSession* opened = nullptr;
    bool done = false;
    c.openDocument(path, [&](DocumentSession* s) {
        opened = s;
        done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done; }));
    if (called)
        *called = done;
    return opened;
}

} // namespace quorvel::test
