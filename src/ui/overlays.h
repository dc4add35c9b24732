#pragma once
// Panels that float over the window: the wait panel, the information panel and the measurement
// error banners. All are hidden at start.

#include <QLabel>
#include <QProgressBar>

#include "ui/widgets/panel.h"

struct OverlaysUi {
    Panel* PannelloAttesa = nullptr;
    QProgressBar* ProgressPannelloAttesa = nullptr;
    Panel* Panel6 = nullptr;

    Panel* Panel3 = nullptr; // information panel
    QLabel* VersioneSoftware = nullptr;
    QLabel* Panel3Info = nullptr; // the bench's port and files

    Panel* showerr = nullptr;
    Panel* showerr1 = nullptr;

    void buildOverlays(QWidget* window);
    // Keeps the floating panels centred when the window changes size.
    void placeOverlays(QWidget* window);
    // The wait panel sized to its two texts (long lines wrapped), inside the window, centred.
    void fitWaitPanel();
};
