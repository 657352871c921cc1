#pragma once

namespace engine {

enum class Language { English = 0, Chinese = 1 };

/// The player's language. The App sets it at start-up.
Language language();
void setLanguage(Language language);

} // namespace engine
