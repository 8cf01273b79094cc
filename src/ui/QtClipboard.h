#pragma once

#include "platform/Clipboard.h"

namespace quorvel {

// The desktop clipboard, through Qt.
class QtClipboard final : public Clipboard {
public:
    void clearContents() override;
    void setString(const QString& text) override;
    QString string() const override;
};

} // namespace quorvel
