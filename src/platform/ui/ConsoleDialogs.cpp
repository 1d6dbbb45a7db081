/*
 * Answers dialog requests without a window: each request is written as one line to a stream, and
 * the answer is chosen here. A box with one button gets that button, or Ok when it lists none. A
 * box with more buttons is a question: it gets Yes only when Yes was agreed beforehand and is
 * offered, otherwise the request's escape button, and each answer other than Yes is counted.
 */
#include "platform/ui/ConsoleDialogs.h"

#include <algorithm>

namespace zentro::ui {

namespace {

bool offers(const DialogRequest& request, DialogButton button) {
    return std::find(request.buttons.begin(), request.buttons.end(), button) !=
           request.buttons.end();
}

QString buttonText(const DialogRequest& request, DialogButton button) {
    // Labels pair with buttons by position; a button with no label gets an empty text.
    for (std::size_t i = 0; i < request.buttons.size() && i < request.buttonTexts.size(); ++i) {
        if (request.buttons[i] == button) {
            // Ampersand mnemonic markers are removed, so "&Yes" prints as "Yes".
            return QString(request.buttonTexts[i]).remove(QLatin1Char('&'));
        }
    }
    return {};
}

// A message that carries a whole outside answer stays one readable line: its start, and
// how much more there was.
QString shortened(const QString& text) {
    constexpr qsizetype kMaxCharacters = 400;
    if (text.size() <= kMaxCharacters) {
        return text;
    }
    qsizetype cut = kMaxCharacters;
    // When the cut falls after a high surrogate, that half moves to the tail, so no surrogate pair
    // is split. Example: a 500-character text keeps 400 characters and ends in "… [+100]".
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return text.left(cut) + QStringLiteral("… [+%1]").arg(text.size() - cut);
}

}  // namespace

ConsoleDialogs::ConsoleDialogs(std::ostream& out, bool answerYes, LanguageDispatcher* languages)
    : DialogService(languages), out_(out), answerYes_(answerYes) {}

DialogButton ConsoleDialogs::present(const DialogRequest& request) {
    // One line each: line breaks and runs of blanks become one space.
    QString line = request.caption.simplified();
    if (!line.isEmpty()) {
        line += QStringLiteral(": ");
    }
    line += shortened(request.text.simplified());
    DialogButton answer = request.buttons.empty() ? DialogButton::Ok : request.buttons.front();
    const bool question = request.buttons.size() > 1;
    if (question) {
        answer = answerYes_ && offers(request, DialogButton::Yes) ? DialogButton::Yes
                                                                  : request.escapeButton();
        if (answer != DialogButton::Yes) {
            ++declined_;
        }
        line += QStringLiteral(" -> ") + buttonText(request, answer);
    }
    out_ << line.toStdString() << '\n';
    // Flushed so that the line appears before the caller goes on.
    out_.flush();
    return answer;
}

}  // namespace zentro::ui
