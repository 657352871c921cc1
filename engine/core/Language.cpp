/*
 * Keeps the language in one variable, English until setLanguage() is called.
 */
#include "core/Language.h"

namespace engine {
namespace {

Language currentLanguage = Language::English;

} // namespace

Language language() {
    return currentLanguage;
}

void setLanguage(Language language) {
    currentLanguage = language;
}

} // namespace engine
