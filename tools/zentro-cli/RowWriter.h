#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "platform/db/Query.h"

namespace zentro::cli {

// Writes rows of texts as tab- or comma-separated lines. CSV quotes a field that
// holds a comma, a quote or a line break (quotes doubled); TSV writes backslash,
// tab and line breaks as \\, \t, \n and \r so every row stays on one line.
class RowWriter {
  public:
    RowWriter(std::ostream& out, OutputFormat format) : out_(out), format_(format) {}

    void write(const std::vector<std::string>& fields);

  private:
    std::string escaped(const std::string& field) const;

    std::ostream& out_;
    OutputFormat format_;
};

// Writes a header of the query's field names, then every row, each value as `text` gives it.
void writeRows(db::Query& query, OutputFormat format, std::ostream& out,
               const std::function<std::string(const db::Value&)>& text);

}  // namespace zentro::cli
