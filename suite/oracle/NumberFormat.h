#pragma once

#include <string>
#include <string_view>

#include "suite/oracle/NlsSettings.h"

namespace zentro::suite::oracle {

// Whether a TO_CHAR mask formats a number ('00000000', 'FM999G990D00', '999,990.00',
// '999MI', ...) rather than a date.
bool isNumberMask(std::string_view mask);

// TO_CHAR of a number with a number mask: 0 and 9 digits, ',' '.' and G D (the session's
// separators), FM, S, MI, PR, B, $. Without FM a position for the sign leads; a value too
// wide for the mask gives '#'s; ORA-01481 for a mask it cannot read.
std::string formatNumber(double value, std::string_view mask, const NlsSettings& nls);

// TO_NUMBER with a mask: the group separators of the mask are skipped, its decimal
// separator read, a trailing '-' (MI) or <...> (PR) makes the number negative.
double parseNumberWithMask(std::string_view text, std::string_view mask, const NlsSettings& nls);

}  // namespace zentro::suite::oracle
