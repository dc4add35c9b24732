#pragma once
// Every handler is entered through guarded(): a bad number or any other failure inside it is shown
// once and abandons that handler; nothing escapes into the event loop.

#include <exception>
#include <functional>
#include <utility>

#include "common/conversions.h"
#include "common/services.h"

void reportHandlerFailure(Dialogs& dialogs, const std::exception& e);
// A conversion's message in the language installed now, through the translator the window gives
// (the window's side of this folder knows no captions; without one, Italian).
QString messageOf(const ConversionError& e);
void showPhrasesWith(std::function<QString(const Phrase&)> translate);

template <class F> auto guarded(Dialogs* dialogs, F f) {
    return [dialogs, f = std::move(f)](auto&&...) {
        try {
            f();
        } catch (const std::exception& e) {
            reportHandlerFailure(*dialogs, e);
        }
    };
}
