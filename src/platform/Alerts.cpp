#include "platform/Alerts.h"

#include "platform/Log.h"

namespace quorvel {

namespace {

// Without a user interface (quorvel-cli, early start-up) an alert becomes a log line and a
// confirmation is declined, so nothing destructive happens unasked.
class LoggingAlerts final : public Alerts {
public:
    void showAlert(const QString& title, const QString& message, const QString&) override
    {
        qCWarning(lcPlatform).noquote() << title << message;
    }
    bool confirmAlert(const QString& message, const QString& informative, const QString&, DefaultButton) override
    {
        qCWarning(lcPlatform).noquote() << message << informative;
        return false;
    }
};

LoggingAlerts g_logging;
Alerts* g_current = nullptr;

} // namespace

Alerts& Alerts::current()
{
    return g_current ? *g_current : g_logging;
}

void Alerts::install(Alerts* alerts)
{
    g_current = alerts;
}

} // namespace quorvel
