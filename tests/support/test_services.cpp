#include "support/test_services.h"

std::optional<QString> ScriptedDialogs::popText(std::deque<std::optional<QString>>& q) {
    if (q.empty() || !q.front()) {
        if (!q.empty()) q.pop_front();
        return std::nullopt;
    }
    const QString text = *q.front();
    q.pop_front();
    return text;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& title, const QString&, const QString&) {
    inputs << title;
    return popText(inputAnswers);
}

std::optional<QString> ScriptedDialogs::openFile(const QString& title, const QString&, const QString&) {
    fileDialogs << title;
    return popText(fileAnswers);
}

std::optional<QString> ScriptedDialogs::saveFile(const QString& title, const QString&, const QString&) {
    fileDialogs << title;
    return popText(fileAnswers);
}
