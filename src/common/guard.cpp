#include "common/guard.h"

void reportHandlerFailure(Dialogs& dialogs, const std::exception& e) {
    if (const auto* c = dynamic_cast<const ConversionError*>(&e)) {
        dialogs.message(c->message(), Dialogs::Icon::Error);
        return;
    }
    dialogs.message(QString::fromLocal8Bit(e.what()), Dialogs::Icon::Error);
}
