#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace quorvel::test {

// Runs the event loop until `done` holds or timeoutMs passes; true when it held.
template<typename Predicate> bool waitFor(Predicate done, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

} // namespace quorvel::test
