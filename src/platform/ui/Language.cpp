/*
 * Converts between Language and the host's integer index. The enum values equal the indexes, so
 * the reverse conversion is a cast.
 */
#include "platform/ui/Language.h"

namespace zentro::ui {

Language languageFromIndex(int index) noexcept {
    switch (index) {
        case 2:
            return Language::Spanish;
        case 3:
            return Language::English;
        default:
            // Index 1, and every index outside 2 and 3, gives Portuguese.
            return Language::Portuguese;
    }
}

int languageIndex(Language language) noexcept {
    return static_cast<int>(language);
}

}  // namespace zentro::ui
