#pragma once
// Every handler is entered through guarded(): a bad number or any other failure inside it is shown
// once and abandons that handler; nothing escapes into the event loop.

#include <exception>
#include <utility>

#include "common/conversions.h"
#include "common/services.h"

void reportHandlerFailure(Dialogs& dialogs, const std::exception& e);

template <class F> auto guarded(Dialogs* dialogs, F f) {
    return [dialogs, f = std::move(f)](auto&&...) {
        try {
            f();
        } catch (const std::exception& e) {
            reportHandlerFailure(*dialogs, e);
        }
    };
}
