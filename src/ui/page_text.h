#pragma once
// "Text" and "LogBook": the working text of the table file and the log book.

#include "ui/widgets/build.h"

struct TextPagesUi {
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* MemoLogbook = nullptr;

    void buildTextPage(QWidget* page);
    void buildLogBookPage(QWidget* page);
};
