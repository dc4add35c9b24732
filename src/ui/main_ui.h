#pragma once
// The whole main window as one set of named controls: ui.start, ui.SKMEASURES, ui.Timer2 ...
// Each area or page declares its own controls; this struct gathers them.

#include <QMainWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include "ui/left_column.h"
#include "ui/menus.h"
#include "ui/middle_column.h"
#include "ui/overlays.h"
#include "ui/page_adc.h"
#include "ui/page_baricentro.h"
#include "ui/page_calibrazione.h"
#include "ui/page_dati.h"
#include "ui/page_grafici.h"
#include "ui/page_link.h"
#include "ui/page_misure.h"
#include "ui/page_settings.h"
#include "ui/page_text.h"
#include "ui/widgets/status_bar.h"

struct PagesUi {
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet6 = nullptr, *TabSheet5 = nullptr, *TabSheet4 = nullptr, *TabSheet7 = nullptr,
            *TabSetting = nullptr, *TabSheet2 = nullptr, *TabSheet9 = nullptr, *text1 = nullptr,
            *TabSheet3 = nullptr, *TabSheet1 = nullptr;
    // Pages shown only in the technicians' view.
    void setPageVisible(QWidget* page, bool visible) const;
};

struct TimersUi {
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr;
    // Timer2's period. A port that announces its bytes is read as they arrive; this poll is for one
    // that cannot, and catches anything an announcement missed.
    static constexpr int kPollMs = 100;
};

// What frames the pages: the scroll area, its content and the status bar.
struct WindowFrameUi {
    QScrollArea* scroll = nullptr; // shows scroll bars when the screen is smaller than the window
    QWidget* content = nullptr;
    StatusBar* StatusBar1 = nullptr;
};

struct MainUi : MenuUi,
                OverlaysUi,
                LeftColumnUi,
                MiddleColumnUi,
                PagesUi,
                BaricentroPageUi,
                DatiPageUi,
                MisurePageUi,
                GraficiPageUi,
                SettingsPageUi,
                AdcPageUi,
                LinkPageUi,
                TextPagesUi,
                CalibrazionePageUi,
                TimersUi,
                WindowFrameUi {
    // One room of the window, for a handler that works in it.
    template <class Room> Room& room() { return *this; }

    void build(QMainWindow* window);
};
