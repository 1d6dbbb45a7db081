/*
 * Loads grid replacement texts from a sectioned key=text file into one map per language index, and
 * answers lookups from that map. loadFile builds the whole map before it replaces the stored one.
 * text reads the map only while the localizer is active and the selected index has loaded texts;
 * otherwise it returns the caller's fallback.
 */
#include "session/GridLocalizer.h"

#include <charconv>
#include <fstream>
#include <optional>

namespace zentro::session {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Accepts only a bracketed whole number, with optional blanks inside: "[ 2 ]" gives 2 and "[-1]"
// gives -1, while "[]", "[2a]" and "[x]" give no section.
std::optional<int> sectionIndex(std::string_view line) {
    if (line.size() < 3 || line.front() != '[' || line.back() != ']') {
        return std::nullopt;
    }
    const auto inner = trimmed(line.substr(1, line.size() - 2));
    int index = 0;
    const auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
    if (error != std::errc() || end != inner.data() + inner.size()) {
        return std::nullopt;
    }
    return index;
}

// Only a backslash followed by n becomes a line break; every other backslash is kept as written,
// and a backslash itself has no escape.
QString unescaped(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return QString::fromUtf8(result.data(), static_cast<qsizetype>(result.size()));
}

}  // namespace

bool GridLocalizer::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::map<int, std::map<std::string, QString>> loaded;
    std::optional<int> section;
    std::string raw;
    bool firstLine = true;
    while (std::getline(in, raw)) {
        std::string_view line(raw);
        if (firstLine && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
        }
        firstLine = false;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto content = trimmed(line);
        if (content.empty() || content.front() == ';' || content.front() == '#') {
            continue;
        }
        if (content.front() == '[') {
            // A malformed header clears the section, so the lines after it are dropped until a
            // valid header appears.
            section = sectionIndex(content);
            continue;
        }
        // The first '=' splits the line, so any later '=' belongs to the text, and the text keeps
        // its blanks: "k = v" stores " v".
        const auto eq = line.find('=');
        if (!section || eq == std::string_view::npos) {
            continue;
        }
        const auto key = trimmed(line.substr(0, eq));
        if (!key.empty()) {
            loaded[*section][std::string(key)] = unescaped(line.substr(eq + 1));
        }
    }
    // The stored texts are replaced only here, after the whole file is read; a file that cannot be
    // opened returns earlier and leaves the previous texts in place.
    texts_ = std::move(loaded);
    return true;
}

QString GridLocalizer::text(const std::string& key, const QString& fallback) const {
    if (!active_) {
        return fallback;
    }
    const auto language = texts_.find(selected_);
    if (language == texts_.end()) {
        return fallback;
    }
    const auto found = language->second.find(key);
    return found == language->second.end() ? fallback : found->second;
}

std::size_t GridLocalizer::size(int language) const {
    const auto found = texts_.find(language);
    return found == texts_.end() ? 0 : found->second.size();
}

}  // namespace zentro::session
