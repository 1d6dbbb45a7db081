/*
 * Routes unhandled errors to the installed presenter. When none is installed, or the presenter
 * throws, it writes their text to a fallback stream, prefixed with the module's name. moduleErrors
 * holds a single instance that writes to std::cerr.
 */
#include "session/UnhandledErrors.h"

#include <iostream>

namespace zentro::session {

UnhandledErrors::UnhandledErrors(std::ostream& fallback) : fallback_(&fallback) {}

void UnhandledErrors::handleError(const std::exception& error) noexcept {
    if (presenter_ == nullptr) {
        writeToFallback(error.what());
        return;
    }
    try {
        presenter_->handleError(error);
    } catch (const std::exception& presenterError) {
        writeToFallback(error.what());
        writeToFallback(presenterError.what());
    } catch (...) {
        // An unknown presenter failure has no text, so only the original error is written.
        writeToFallback(error.what());
    }
}

void UnhandledErrors::writeToFallback(const char* what) noexcept {
    try {
        *fallback_ << "zentro_escala_abate: " << what << std::endl;
    } catch (...) {
        // Nowhere left to report to.
    }
}

UnhandledErrors& moduleErrors() noexcept {
    static UnhandledErrors instance(std::cerr);
    return instance;
}

}  // namespace zentro::session
