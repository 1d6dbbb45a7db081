/*
 * Writes query results on a stream as TSV or CSV rows. writeRows sends the field names as a header
 * row, then one row per record, turning each value into text with the caller's function.
 * RowWriter::write escapes each field for the chosen format and joins the fields with that
 * format's separator.
 */
#include "RowWriter.h"

namespace zentro::cli {
namespace {

std::string csvField(const std::string& field) {
    // A field is quoted only when it holds a comma, quote, CR or LF; e.g. a"b becomes "a""b", with
    // the inner quote doubled.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string tsvField(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    // TSV never quotes: backslash, tab, LF and CR become two-character escapes, so a tab inside a
    // field is written as \t and each row stays on one line.
    for (char c : field) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string RowWriter::escaped(const std::string& field) const {
    return format_ == OutputFormat::Csv ? csvField(field) : tsvField(field);
}

void RowWriter::write(const std::vector<std::string>& fields) {
    const char separator = format_ == OutputFormat::Csv ? ',' : '\t';
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out_ << separator;
        }
        out_ << escaped(fields[i]);
    }
    out_ << '\n';
}

void writeRows(db::Query& query, OutputFormat format, std::ostream& out,
               const std::function<std::string(const db::Value&)>& text) {
    RowWriter writer(out, format);
    writer.write(query.fieldNames());
    // fields is sized once from fieldCount and reused for every row; each row overwrites every
    // slot.
    std::vector<std::string> fields(query.fieldCount());
    for (query.first(); !query.eof(); query.next()) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = text(query.field(i).value());
        }
        writer.write(fields);
    }
}

}  // namespace zentro::cli
