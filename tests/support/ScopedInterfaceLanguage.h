#pragma once

#include "platform/InterfaceLanguage.h"

// Speaks another language for the life of the object, then English again (what every test
// process speaks; see TestMain.cpp). Texts already built keep their language: make the windows
// after this.
class ScopedInterfaceLanguage {
public:
    explicit ScopedInterfaceLanguage(quorvel::InterfaceLanguage language)
    {
        loaded = quorvel::installInterfaceLanguage(language);
    }
    ~ScopedInterfaceLanguage() { quorvel::installInterfaceLanguage(quorvel::InterfaceLanguage::English); }
    ScopedInterfaceLanguage(const ScopedInterfaceLanguage&) = delete;
    ScopedInterfaceLanguage& operator=(const ScopedInterfaceLanguage&) = delete;

    bool loaded = false;
};
