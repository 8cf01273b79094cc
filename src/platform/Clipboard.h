#pragma once

#include <QString>

namespace quorvel {

// The desktop clipboard role: the application installs Qt's clipboard, tests a fake.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clearContents() = 0;
    virtual void setString(const QString& text) = 0;
    virtual QString string() const = 0;

    static Clipboard& current();
    static void install(Clipboard* clipboard); // not owned; nullptr restores the in-process one
};

} // namespace quorvel
