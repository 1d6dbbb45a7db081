#pragma once

#include "DatabaseError.h"

namespace zentro::db {

// A cached change that would overwrite a row another connection changed or deleted
// since it was read. Nothing of the apply is kept.
class RowConflictError : public DatabaseError {
  public:
    enum class Kind { Changed, Deleted };

    RowConflictError(Kind kind, std::string statement)
        : DatabaseError(kind == Kind::Deleted
                            ? "O registro foi excluído em outra estação de trabalho."
                            : "O registro foi alterado em outra estação de trabalho.",
                        std::move(statement)),
          kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

  private:
    Kind kind_;
};

}  // namespace zentro::db
