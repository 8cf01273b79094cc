#pragma once

#include "platform/Alerts.h"

class QMessageBox;

namespace quorvel {

// Alerts as modal warning message boxes over the active window.
class WidgetAlerts final : public Alerts {
public:
    void showAlert(const QString& title, const QString& message, const QString& button) override;
    bool confirmAlert(const QString& message, const QString& informative, const QString& action,
                      DefaultButton defaultButton = DefaultButton::Action) override;
};

// A message box sizes itself to its labels only: a long window title (a French one, often) was
// cut in a box narrower than it. Widens the box so the title fits beside the title bar's
// buttons, within a reasonable width; the labels wrap inside it as before.
void fitMessageBoxToItsTexts(QMessageBox& box);

} // namespace quorvel
