/*
 * Both text pages are one full-page plain-text editor in a fixed-width font with no wrapping; the
 * log book is also read-only.
 */
#include "ui/page_text.h"

#include <QFontDatabase>
#include <QVBoxLayout>

// The 4-pixel margin layout is installed on page itself, so each page can take only one such memo.
static QPlainTextEdit* fillWithMemo(QWidget* page, const char* name) {
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(4, 4, 4, 4);
    auto* m = build::memo(page, name);
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->addWidget(m);
    return m;
}

void TextPagesUi::buildTextPage(QWidget* page) {
    Memo1 = fillWithMemo(page, "Memo1");
}

void TextPagesUi::buildLogBookPage(QWidget* page) {
    MemoLogbook = fillWithMemo(page, "MemoLogbook");
    MemoLogbook->setReadOnly(true);
}
