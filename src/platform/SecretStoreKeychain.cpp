#include "platform/SecretStoreKeychain.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace quorvel {

namespace {

// Runs one job to its end or to the time-out. On time-out the job is left to finish (and delete
// itself) on its own; nothing of ours is touched by it any more.
bool runJob(QKeychain::Job* job, int timeoutMs)
{
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
    }
    return finished;
}

} // namespace

SecretStoreKeychain::SecretStoreKeychain(const QString& service, int timeoutMs)
    : m_service(service), m_timeoutMs(timeoutMs)
{
}

std::optional<QString> SecretStoreKeychain::read(const QString& key)
{
    if (!m_available || !QCoreApplication::instance()) {
        m_lastOutcome = Outcome::Unavailable;
        return std::nullopt;
    }
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    if (!runJob(job, m_timeoutMs)) {
        qCWarning(lcPlatform) << "keychain did not answer; using the user-only file";
        m_available = false;
        m_lastOutcome = Outcome::Unavailable;
        return std::nullopt;
    }
    std::optional<QString> value;
    switch (job->error()) {
    case QKeychain::NoError:
        m_lastOutcome = Outcome::Ok;
        value = job->textData();
        break;
    case QKeychain::EntryNotFound:
        m_lastOutcome = Outcome::NotFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError: // typically no session bus at all
        qCInfo(lcPlatform).noquote() << "no keychain:" << job->errorString();
        m_available = false;
        m_lastOutcome = Outcome::Unavailable;
        break;
    default:
        // The error text names the service and the failure, never the secret.
        qCWarning(lcPlatform).noquote() << "keychain read failed:" << job->errorString();
        m_lastOutcome = Outcome::Failed;
        break;
    }
    delete job;
    return value;
}

bool SecretStoreKeychain::write(const QString& key, const QString& value)
{
    if (!m_available || !QCoreApplication::instance()) {
        m_lastOutcome = Outcome::Unavailable;
        return false;
    }
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    if (!runJob(job, m_timeoutMs)) {
        qCWarning(lcPlatform) << "keychain did not answer; using the user-only file";
        m_available = false;
        m_lastOutcome = Outcome::Unavailable;
        return false;
    }
    const QKeychain::Error error = job->error();
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented || error == QKeychain::OtherError) {
        qCInfo(lcPlatform).noquote() << "no keychain:" << job->errorString();
        m_available = false;
        m_lastOutcome = Outcome::Unavailable;
    } else if (error != QKeychain::NoError) {
        qCWarning(lcPlatform).noquote() << "keychain write failed:" << job->errorString();
        m_lastOutcome = Outcome::Failed;
    } else {
        m_lastOutcome = Outcome::Ok;
    }
    delete job;
    return error == QKeychain::NoError;
}

bool SecretStoreKeychain::remove(const QString& key)
{
    if (!m_available || !QCoreApplication::instance()) {
        m_lastOutcome = Outcome::Unavailable;
        return false;
    }
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    if (!runJob(job, m_timeoutMs)) {
        m_available = false;
        m_lastOutcome = Outcome::Unavailable;
        return false;
    }
    const QKeychain::Error error = job->error();
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented || error == QKeychain::OtherError) {
        m_available = false;
        m_lastOutcome = Outcome::Unavailable;
    } else {
        m_lastOutcome = error == QKeychain::NoError || error == QKeychain::EntryNotFound ? Outcome::Ok : Outcome::Failed;
    }
    delete job;
    return m_lastOutcome == Outcome::Ok;
}

} // namespace quorvel
