#pragma once
// The start menu's own copy of the language rule: Russian for the languages
// whose players read it, English for the rest.

#include "platform/core/engine.h"

namespace frontend {

inline bool russian_reading_system() {
    switch (engine::system().language) {
        case engine::SystemLanguage::russian:
        case engine::SystemLanguage::belarusian:
        case engine::SystemLanguage::romanian:
        case engine::SystemLanguage::ukrainian: return true;
        default: return false;
    }
}

}  // namespace frontend
