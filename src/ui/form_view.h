#pragma once
// The operator's fields of the bench form on screen. The form in the program's state is the
// truth: show() puts it into the controls, and an edit in a control updates the form at once
// (the one way a typed text reaches the state). Nothing reads a control to learn the form.

#include <functional>
#include <vector>

#include "certificate/figures.h"

class LabeledEdit;
class QComboBox;
class QWidget;
class StringGrid;

class FormView {
public:
    // Finds the controls by their names under `window`; `edited` runs after every operator edit.
    FormView(figures::Form& form, QWidget* window, std::function<void()> edited);

    // The whole form into the controls; a control already showing its value is not touched.
    void show();

    // The numeric fields whose text is not a number, each as "caption: 'text'", in the order of
    // the window; such a field is marked (red frame, hint) as soon as it is typed.
    QStringList badNumbers() const;
    // The language changed: the hints of the marked fields and cells say it in the one installed now.
    void languageChanged();

private:
    struct Text {
        LabeledEdit* edit;
        QString figures::Form::*member;
        bool number;
    };
    struct Grid {
        StringGrid* grid;
        figures::GridTexts figures::Form::*member;
    };
    struct Choice {
        QComboBox* combo;
        int figures::Form::*member;
    };
    figures::Form& form_;
    std::function<void()> edited_;
    std::vector<Text> texts_;
    std::vector<Grid> grids_;
    std::vector<Choice> choices_;
    StringGrid* param_ = nullptr;
    bool showing_ = false;
    void mark(const Text& t) const;
    void markCell(StringGrid* grid, int col, int row) const;
    bool numericCell(const StringGrid* grid, int col, int row) const;
};
