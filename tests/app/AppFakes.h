#pragma once

#include "app/DocumentController.h"
#include "document/ProjectFile.h"
#include "platform/FilePanels.h"
#include "support/RecordingAlerts.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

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

// Runs the application's event loop until it quits and returns its status; past timeoutMs the
// loop is ended with 7 and timedOut is set. The guard dies with the call, so it cannot fire into
// a later test.
inline int runApplication(int timeoutMs, bool* timedOut)
{
    *timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [timedOut] {
        *timedOut = true;
        QCoreApplication::exit(7);
    });
    guard.start(timeoutMs);
    return QApplication::exec();
}

template <class Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = 10000)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

// The project a file holds now, read as the application reads it.
inline Project readBack(const QString& path)
{
    ProjectReadResult r = readProjectFile(path);
    EXPECT_TRUE(r) << r.error.toStdString();
    return r.project.value_or(Project{});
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
