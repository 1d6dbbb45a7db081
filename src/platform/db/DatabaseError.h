#pragma once

#include <stdexcept>
#include <string>

namespace zentro::db {

// A statement the engine refused. what() is the engine's message, which the error
// window words for the user; the statement text is kept for the technical copy.
class DatabaseError : public std::runtime_error {
  public:
    DatabaseError(std::string message, std::string statement = {}, int code = 0)
        : std::runtime_error(std::move(message)), statement_(std::move(statement)), code_(code) {}

    const std::string& statement() const noexcept { return statement_; }
    int code() const noexcept { return code_; }

  private:
    std::string statement_;
    int code_;
};

}  // namespace zentro::db
