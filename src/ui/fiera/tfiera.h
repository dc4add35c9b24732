#pragma once
// The fair display: a borderless window that fills the screen and shows the bench's live values
// to an audience. Every command is in its right-click menu.

#include <QDialog>

#include "ui/captions.h"
#include "ui/fiera/fiera_ui.h"

class TFiera : public QDialog {
    Q_OBJECT
public:
    explicit TFiera(QWidget* parent = nullptr);
    FieraUi ui;
    Captions captions;

protected:
    void changeEvent(QEvent* e) override;
};
