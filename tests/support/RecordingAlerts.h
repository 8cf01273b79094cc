#pragma once

// The alerts every suite answers with: records what was shown and answers confirmations as told.

#include "platform/Alerts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quorvel::test {

// One alert as shown: title, message and button of showAlert; message, informative text and
// action button of confirmAlert.
struct Shown {
    QString first, second, button;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Installed for its lifetime; confirmations get `answer`.
class RecordingAlerts final : public Alerts {
public:
    explicit RecordingAlerts(bool answer = true) : answer(answer) { Alerts::install(this); }
    ~RecordingAlerts() override { Alerts::install(nullptr); }
    RecordingAlerts(const RecordingAlerts&) = delete;
    RecordingAlerts& operator=(const RecordingAlerts&) = delete;

    void showAlert(const QString& title, const QString& message, const QString& button) override
    {
        alerts.push_back({title, message, button});
    }
    bool confirmAlert(const QString& message, const QString& informative, const QString& action,
                      DefaultButton defaultButton) override
    {
        confirmations.push_back({message, informative, action});
        defaults.push_back(defaultButton);
        return answer;
    }

    // The alerts shown, each as "title|message|button", for comparing with a list at once.
    QStringList joined() const
    {
        QStringList out;
        for (const Shown& a : alerts)
            out << a.first + QLatin1Char('|') + a.second + QLatin1Char('|') + a.button;
        return out;
    }

    bool answer;
    std::vector<Shown> alerts;
    std::vector<Shown> confirmations;
    std::vector<DefaultButton> defaults; // of each confirmation
};

} // namespace quorvel::test
