/*
 * Replaces each occurrence of a substring by copying the unmatched spans and the replacement, in
 * turn, into one result reserved at the input's size.
 */
#include "session/TextFunctions.h"

namespace zentro::session {

std::string SubstituiTexto(std::string_view text, std::string_view searched,
                           std::string_view replacement) {
    if (searched.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(searched); at != std::string_view::npos;
         at = text.find(searched, from)) {
        result.append(text.substr(from, at - from));
        result.append(replacement);
        // Resuming the search after the whole match keeps occurrences from overlapping: in "aaa"
        // with "aa", only the first pair is replaced and the last "a" is kept.
        from = at + searched.size();
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace zentro::session
