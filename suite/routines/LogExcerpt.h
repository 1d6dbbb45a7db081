#pragma once

#include <cstddef>
#include <string>

namespace zentro::suite::routines {

// The most of one text (a body sent or answered, a message) a log row keeps: enough to
// see what a service said, never so much that one answer fills the log.
inline constexpr std::size_t kLogExcerptBytes = 64 * 1024;

// The text as a log row keeps it: whole when it fits, else its first `limit` bytes (cut
// between whole UTF-8 characters) followed by a marker that says it was cut and how long
// it was.
std::string logExcerpt(std::string text, std::size_t limit = kLogExcerptBytes);

}  // namespace zentro::suite::routines
