// ZENTRO's clock conversions and text helpers.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// A time kept as a date-time on a real calendar day counts from that day's midnight;
// below this serial (the early days after 1899-12-30) the whole value is a duration,
// so rest periods longer than a day survive.
constexpr double kFirstCalendarSerial = 1000.0;

// Seconds of a clock text "[-]h:mm[:ss]" (hours may exceed 24).
std::optional<double> clockTextSeconds(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    std::string body = text.substr(first, text.find_last_not_of(' ') - first + 1);
    double sign = 1;
    if (body.front() == '-') {
        sign = -1;
        body.erase(0, 1);
    }
    std::vector<long long> parts;
    std::size_t pos = 0;
    for (;;) {
        const auto colon = body.find(':', pos);
        const std::string piece =
            body.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
        if (piece.empty() || piece.size() > 9 ||
            piece.find_first_not_of("0123456789") != std::string::npos) {
            throw RoutineError("ORA-20001: hora inválida (" + text + ")");
        }
        parts.push_back(std::stoll(piece));
        if (colon == std::string::npos) {
            break;
        }
        pos = colon + 1;
    }
    parts.resize(std::max<std::size_t>(parts.size(), 2), 0);
    if (parts.size() > 3 || parts[1] > 59 || (parts.size() == 3 && parts[2] > 59)) {
        throw RoutineError("ORA-20001: hora inválida (" + text + ")");
    }
    const long long seconds = parts[0] * 3600 + parts[1] * 60 + (parts.size() == 3 ? parts[2] : 0);
    return sign * double(seconds);
}

// Seconds of a clock given as text or as a date-time serial.
std::optional<double> clockSeconds(const Arguments& args, int index) {
    if (args.isNull(index)) {
        return std::nullopt;
    }
    const SqlValue value = args.value(index);
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (text->find(':') != std::string::npos) {
            return clockTextSeconds(*text);
        }
    }
    double serial = *args.real(index);
    if (serial >= kFirstCalendarSerial) {
        serial -= std::floor(serial);
    }
    return std::round(serial * kSecondsPerDay);
}

// A number of hours as a clock text "hh:mm:ss", to the nearest second.
SqlValue transformaNumeroHora(RoutineCall& call) {
    const auto hours = call.args.real(0);
    if (!hours) {
        return {};
    }
    long long seconds = std::llround(*hours * 3600.0);
    const bool negative = seconds < 0;
    seconds = std::llabs(seconds);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%02lld:%02lld:%02lld", negative ? "-" : "",
                  seconds / 3600, seconds / 60 % 60, seconds % 60);
    return std::string(buffer);
}

// Seconds and minutes are answered as REAL: the module divides them further ("/60/24")
// and expects Oracle's decimal division, not SQLite's whole-number one.
SqlValue transformaHoraSegundos(RoutineCall& call) {
    const auto seconds = clockSeconds(call.args, 0);
    if (!seconds) {
        return {};
    }
    return std::round(*seconds);
}

SqlValue transformaHoraMinuto(RoutineCall& call) {
    const auto seconds = clockSeconds(call.args, 0);
    if (!seconds) {
        return {};
    }
    return *seconds / 60.0;
}

std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

SqlValue soNumero(RoutineCall& call) {
    const auto text = call.args.text(0);
    if (!text) {
        return {};
    }
    std::string digits = digitsOf(*text);
    if (digits.empty()) {
        return {};
    }
    return digits;
}

// Digits padded on the left to `width` and laid out by `mask` ('9' takes a digit);
// a value with more digits than the mask holds is answered as its digits.
SqlValue formatDocument(const Arguments& args, std::size_t width, std::string_view mask) {
    const auto text = args.text(0);
    if (!text) {
        return {};
    }
    std::string digits = digitsOf(*text);
    if (digits.empty()) {
        return {};
    }
    if (digits.size() > width) {
        return digits;
    }
    digits.insert(0, width - digits.size(), '0');
    std::string formatted;
    std::size_t next = 0;
    for (char m : mask) {
        formatted += m == '9' ? digits[next++] : m;
    }
    return formatted;
}

SqlValue formataCnpj(RoutineCall& call) {
    return formatDocument(call.args, 14, "99.999.999/9999-99");
}

SqlValue formataCpf(RoutineCall& call) {
    return formatDocument(call.args, 11, "999.999.999-99");
}

}  // namespace

const std::vector<RoutineDefinition>& conversionRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO.TRANSFORMA_NUMERO_HORA"}, 1, transformaNumeroHora},
        {{"ZENTRO.TRANSFORMA_HORA_SEGUNDOS"}, 1, transformaHoraSegundos},
        {{"ZENTRO.TRANSFORMA_HORA_MINUTO"}, 1, transformaHoraMinuto},
        {{"ZENTRO.SO_NUMERO"}, 1, soNumero},
        {{"ZENTRO.FORMATA_CNPJ"}, 1, formataCnpj},
        {{"ZENTRO.FORMATA_CPF"}, 1, formataCpf},
    };
    return list;
}

}  // namespace zentro::suite::routines
