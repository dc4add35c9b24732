/*
 * Holds one process-wide translator, installed by showPhrasesWith, which messageOf uses for
 * conversion errors that carry a phrase. reportHandlerFailure shows any handler exception as an
 * error box.
 */
#include "common/guard.h"

namespace {
std::function<QString(const Phrase&)>& phraseTranslator() {
    static std::function<QString(const Phrase&)> translate;
    return translate;
}
} // namespace

void showPhrasesWith(std::function<QString(const Phrase&)> translate) {
    phraseTranslator() = std::move(translate);
}

QString messageOf(const ConversionError& e) {
    // Without a phrase, or before any translator is installed, the Italian message is shown.
    if (e.phrase().isEmpty() || !phraseTranslator()) return e.message();
    return phraseTranslator()(e.phrase());
}

void reportHandlerFailure(Dialogs& dialogs, const std::exception& e) {
    if (const auto* c = dynamic_cast<const ConversionError*>(&e)) {
        dialogs.message(messageOf(*c), Dialogs::Icon::Error);
        return;
    }
    // For other exceptions, what() is decoded from the local 8-bit encoding.
    dialogs.message(QString::fromLocal8Bit(e.what()), Dialogs::Icon::Error);
}
