#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <QString>

namespace zentro::session {

// Replacement texts for the grids' own built-in texts (empty-grid notice, header menu,
// filter and footer texts), read from an optional file beside the host's program.
//
// File format (UTF-8 text; our own, simple on purpose):
//
// A UTF-8 byte-order mark at the start is skipped.
//
//   ; comment lines start with ';' or '#'; blank lines are ignored
//   [1]                       opens the texts of language index 1 (2, 3 ... likewise)
//   grid.noData=<Sem dados>   key=text; the key is trimmed, the text is kept as written
//                             apart from a trailing carriage return; "\n" is a line break
//
// Lines before the first section or without '=' are ignored; a later line with the
// same key in the same section wins. Keys are the grids' own: a grid asks for a text
// by key and falls back to its built-in text when the localizer has none.
class GridLocalizer {
  public:
    // Reads the file; false (and nothing loaded) when it cannot be opened.
    bool loadFile(const std::filesystem::path& file);
    void selectLanguage(int index) { selected_ = index; }
    int selectedLanguage() const noexcept { return selected_; }
    void setActive(bool active) { active_ = active; }
    bool active() const noexcept { return active_; }

    // The selected language's text for `key` while active, else `fallback`.
    QString text(const std::string& key, const QString& fallback) const;
    // Number of texts loaded for a language index.
    std::size_t size(int language) const;

  private:
    std::map<int, std::map<std::string, QString>> texts_;
    int selected_ = 0;
    bool active_ = false;
};

}  // namespace zentro::session
