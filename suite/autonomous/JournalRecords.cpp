/*
 * Serializes autonomous rows into journal records and reads a journal's bytes back into rows.
 * encodeJournalRecord builds the payload with a Writer, then puts its size and CRC-32 in front of
 * it. decodeJournal checks the header, then walks the records with a Reader, checking the size cap
 * and the CRC before decodePayload parses the fields. Any Reader read that runs past the end
 * yields nothing, and each decoder passes that up, so one short field rejects the whole record.
 * Decoding stops at the first rejected record and marks the contents not intact.
 */
#include "suite/autonomous/JournalRecords.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace zentro::suite {
namespace {

// Each value is written as one of these tag bytes followed by its data: nothing for Null, eight
// bytes for Integer and Real, and a length-prefixed string for Text.
enum class ValueTag : std::uint8_t { Null = 0, Integer = 1, Real = 2, Text = 3 };

// Record sizes above this are a damaged size field, not a row.
constexpr std::uint32_t kMaxPayload = 64u * 1024u * 1024u;

// Computes CRC-32 one byte at a time from a table. The 256-entry table is built once, on the first
// call, and the running value starts and ends inverted, so an empty input gives 0.
std::uint32_t crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) {
                value = (value & 1u) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            }
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// Appends fields to a growing string, with multi-byte integers least significant byte first.
class Writer {
  public:
    void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void u32(std::uint32_t value) { little(value, 4); }
    void u64(std::uint64_t value) { little(value, 8); }
    void text(std::string_view value) {
        u32(static_cast<std::uint32_t>(value.size()));
        bytes_.append(value);
    }
    // An int64 is stored as its two's-complement bits and a double as its raw bit pattern copied
    // through memcpy, so both read back exactly, NaN and negative zero included.
    void value(const RowValue& value) {
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            u8(std::uint8_t(ValueTag::Integer));
            u64(static_cast<std::uint64_t>(*integer));
        } else if (const auto* real = std::get_if<double>(&value)) {
            u8(std::uint8_t(ValueTag::Real));
            std::uint64_t bits = 0;
            std::memcpy(&bits, real, sizeof bits);
            u64(bits);
        } else if (const auto* string = std::get_if<std::string>(&value)) {
            u8(std::uint8_t(ValueTag::Text));
            text(*string);
        } else {
            u8(std::uint8_t(ValueTag::Null));
        }
    }
    std::string take() { return std::move(bytes_); }

  private:
    // Example: 0x01020304 with size 4 appends the bytes 04 03 02 01.
    void little(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    }
    std::string bytes_;
};

// Reads fields off the front of the bytes; nothing once they run short.
class Reader {
  public:
    // Holds only a view, so the bytes passed in must outlive the Reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return bytes_.empty(); }
    std::optional<std::uint8_t> u8() {
        const auto value = little(1);
        return value ? std::optional<std::uint8_t>(std::uint8_t(*value)) : std::nullopt;
    }
    std::optional<std::uint32_t> u32() {
        const auto value = little(4);
        return value ? std::optional<std::uint32_t>(std::uint32_t(*value)) : std::nullopt;
    }
    std::optional<std::uint64_t> u64() { return little(8); }
    // A short read returns nothing and consumes nothing; every other read goes through here.
    std::optional<std::string_view> bytes(std::size_t size) {
        if (bytes_.size() < size) {
            return std::nullopt;
        }
        const auto taken = bytes_.substr(0, size);
        bytes_.remove_prefix(size);
        return taken;
    }
    std::optional<std::string> text() {
        const auto size = u32();
        const auto taken = size ? bytes(*size) : std::nullopt;
        return taken ? std::optional<std::string>(std::string(*taken)) : std::nullopt;
    }
    std::optional<RowValue> value() {
        const auto tag = u8();
        if (!tag) {
            return std::nullopt;
        }
        switch (ValueTag(*tag)) {
            case ValueTag::Null:
                return RowValue();
            case ValueTag::Integer: {
                const auto bits = u64();
                return bits ? std::optional<RowValue>(static_cast<std::int64_t>(*bits))
                            : std::nullopt;
            }
            case ValueTag::Real: {
                const auto bits = u64();
                if (!bits) {
                    return std::nullopt;
                }
                double real = 0;
                std::memcpy(&real, &*bits, sizeof real);
                return RowValue(real);
            }
            case ValueTag::Text: {
                auto string = text();
                return string ? std::optional<RowValue>(std::move(*string)) : std::nullopt;
            }
        }
        // A tag byte outside the four known values makes the value unreadable.
        return std::nullopt;
    }

  private:
    std::optional<std::uint64_t> little(int size) {
        const auto taken = bytes(std::size_t(size));
        if (!taken) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value |= std::uint64_t(static_cast<unsigned char>((*taken)[std::size_t(i)])) << (8 * i);
        }
        return value;
    }
    std::string_view bytes_;
};

// Parses one record's payload. Any short field, bytes left over after the last column, or a count
// of zero columns rejects the whole row.
std::optional<AutonomousRow> decodePayload(std::string_view payload) {
    Reader reader(payload);
    AutonomousRow row;
    auto table = reader.text();
    auto sequence = reader.text();
    const auto count = reader.u32();
    if (!table || !sequence || !count) {
        return std::nullopt;
    }
    row.target.table = std::move(*table);
    row.target.sequence = std::move(*sequence);
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto column = reader.text();
        // The value is read only after its column name, so a short name ends the row before a
        // value is attempted.
        auto value = column ? reader.value() : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        row.target.columns.push_back(std::move(*column));
        row.values.push_back(std::move(*value));
    }
    if (!reader.atEnd() || row.values.empty()) {
        return std::nullopt;
    }
    return row;
}

}  // namespace

// Builds the payload first so that its size and CRC can go in front of it: the record is 8 bytes
// of size and CRC, then the payload. Column names are taken by the index of the values, and at()
// throws if there are fewer names than values.
std::string encodeJournalRecord(const AutonomousRow& row) {
    Writer payload;
    payload.text(row.target.table);
    payload.text(row.target.sequence);
    payload.u32(static_cast<std::uint32_t>(row.values.size()));
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        payload.text(row.target.columns.at(i));
        payload.value(row.values[i]);
    }
    const std::string body = payload.take();
    Writer record;
    record.u32(static_cast<std::uint32_t>(body.size()));
    record.u32(crc32(body));
    return record.take() + body;
}

JournalContents decodeJournal(std::string_view bytes) {
    JournalContents contents;
    // Bytes that do not start with the header give no rows and intact false; a bare header gives
    // no rows and intact true.
    if (bytes.substr(0, kJournalHeader.size()) != kJournalHeader) {
        contents.intact = false;
        return contents;
    }
    Reader reader(bytes.substr(kJournalHeader.size()));
    while (!reader.atEnd()) {
        const auto size = reader.u32();
        const auto crc = reader.u32();
        // A missing size or CRC, or a size above kMaxPayload, stops decoding just as a short
        // payload does.
        const auto payload =
            size && crc && *size <= kMaxPayload ? reader.bytes(*size) : std::nullopt;
        // The CRC is checked before parsing, so a payload that fails its checksum is never
        // decoded.
        auto row = payload && crc32(*payload) == *crc ? decodePayload(*payload) : std::nullopt;
        // Decoding stops at the first bad record: the rows before it are kept and nothing after it
        // is read.
        if (!row) {
            contents.intact = false;
            break;
        }
        contents.rows.push_back(std::move(*row));
    }
    return contents;
}

}  // namespace zentro::suite
