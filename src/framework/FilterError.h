#pragma once

#include "platform/ui/Error.h"

namespace zentro::framework {

// A criterion the filter cannot turn into a condition; what() is the message the user
// reads. The filter stops and the main query stays as it was.
class FilterError : public zentro::Error {
  public:
    using zentro::Error::Error;
};

// The two messages of a rejected criterion.
inline constexpr const char* kInvalidDateText = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
inline constexpr const char* kInvalidCriterionText = "Erro no Critério de Seleção!";

}  // namespace zentro::framework
