#pragma once

namespace zentro::ui {

// The host's language index: 1 Portuguese, 2 Spanish, 3 English.
enum class Language { Portuguese = 1, Spanish = 2, English = 3 };

// An index outside 1..3 falls back to Portuguese, the language every text exists in.
Language languageFromIndex(int index) noexcept;

int languageIndex(Language language) noexcept;

}  // namespace zentro::ui
