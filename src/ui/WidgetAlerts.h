#pragma once

#include "platform/Alerts.h"

namespace quorvel {

// Alerts as modal warning message boxes over the active window.
class WidgetAlerts final : public Alerts {
public:
    void showAlert(const QString& title, const QString& message, const QString& button) override;
    bool confirmAlert(const QString& message, const QString& informative, const QString& action,
                      DefaultButton defaultButton = DefaultButton::Action) override;
};

} // namespace quorvel
