#pragma once

#include <exception>

namespace zentro::ui {

// Receives every error a command did not handle itself. The error window implements it.
class ErrorHandler {
  public:
    virtual ~ErrorHandler() = default;
    virtual void handleError(const std::exception& error) = 0;
};

}  // namespace zentro::ui
