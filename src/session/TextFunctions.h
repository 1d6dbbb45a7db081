#pragma once

#include <string>
#include <string_view>

namespace zentro::session {

// `text` with every occurrence of `searched` replaced by `replacement`, scanning from
// the left, case-sensitive. Occurrences do not overlap and the inserted text is not
// searched again; an empty `searched` leaves the text as it is.
std::string SubstituiTexto(std::string_view text, std::string_view searched,
                           std::string_view replacement);

// The first value when the condition holds, else the second. Both are evaluated by
// the caller, as with any function call.
template <typename Condition, typename T>
T Iif(const Condition& condition, const T& whenTrue, const T& whenFalse) {
    return static_cast<bool>(condition) ? whenTrue : whenFalse;
}

}  // namespace zentro::session
