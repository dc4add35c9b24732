/*
 * Bodies for the scripted dialogs and the PDF print target. Each dialog records its title, then
 * hands out the next scripted answer. A print job counts itself and keeps the document's title,
 * then either reports nothing printed when `cancel` is set or writes the pages to `path` through
 * the real PDF painter.
 */
#include "support/test_services.h"

#include "certificate/page_painter.h"

std::optional<QString> ScriptedDialogs::popText(std::deque<std::optional<QString>>& q) {
    // An empty queue and a queued nullopt both answer as a cancelled dialog. Only the nullopt is
    // consumed, so later answers stay in order.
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

void PdfPrintTarget::print(std::shared_ptr<const certificate::Document> doc, Done done) {
    ++jobs;
    title = doc->title();
    Outcome o;
    if (!cancel) {
        o.destination = path;
        const certificate::PaintResult r = certificate::writePdf(*doc, path);
        o.state = r ? Outcome::State::Printed : Outcome::State::Failed;
        o.error = r.error;
    }
    done(o);
}
