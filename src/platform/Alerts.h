#pragma once

#include <QString>

namespace quorvel {

// Modal warning alerts. The application installs a widget implementation; tests install a fake
// that records what was shown and answers confirmations as told.
class Alerts {
public:
    virtual ~Alerts() = default;
    // Title, message and one button.
    virtual void showAlert(const QString& title, const QString& message, const QString& button = QStringLiteral("OK")) = 0;
    // Which button Return (or Space on the focused button) presses.
    enum class DefaultButton { Action, Cancel };
    // Message, informative text, an action button and "Cancel"; true when the action is chosen.
    // Cancel is the default where the question may come up while the user is typing elsewhere.
    virtual bool confirmAlert(const QString& message, const QString& informative, const QString& action,
                              DefaultButton defaultButton = DefaultButton::Action) = 0;

    static Alerts& current();
    static void install(Alerts* alerts); // not owned; nullptr restores the logging fallback
};

} // namespace quorvel
