#pragma once

#include "document/Content.h"

#include <QString>

namespace quorvel {

// The done filter button: off, then only done tiles, then no done tiles, then off again.
class Btn3states {
public:
    enum class State3 { off, exclude, include };

    State3 state3 = State3::off;

    // Moves to the next state and returns the symbol the button shows for it.
    QString click();
    QString symbolName() const;
    Content::DoneFilter doneFilter() const;
};

} // namespace quorvel
