#pragma once
// The fair display at work: opens TFiera on a second screen (or full screen on the only one),
// writes the live values whenever the main window shows them, draws one chart point a second and
// passes its menu's commands to the main window's own handlers, so it is exactly as safe.

#include <array>
#include <functional>
#include <memory>
#include <QLineSeries>
#include <QObject>
#include <QPointer>

#include "bench/bench.h"
#include "common/services_set.h"
#include "ui/fiera/tfiera.h"

class FieraView : public QObject {
public:
    FieraView(Bench& bench, const Services& services, QWidget* mainWindow);
    ~FieraView() override;

    // The main window's handlers the menu calls.
    struct Hooks {
        std::function<void()> openPort, data, power, zero, setWeight, example, exit;
        std::function<void(int)> language;
        std::function<bool()> streamOn;
    } hooks;

    // "Fiera" (F3): open the window, or bring it to the front.
    void MenuItem25Click();
    TFiera* window() const { return fiera_; }

    void FormActivate();
    // The main window's throttled display pass: the large values.
    void showValues();
    // Once a second: the bar and one chart point.
    void Timer1Timer();
    void BarGraph(int grams);

    static constexpr int Points = 60;
    int PUNTA = 0;
    std::array<double, Points + 2> VSPINTA{}, VPOTENZA{}, VCORRENTE{};

private:
    void wire();
    void newSeries();
    void mirrorChecks();
    void choosePicture(bool logo);
    void placeOnScreen();

    Bench& bench_;
    Services s_;
    QWidget* main_;
    QPointer<TFiera> fiera_;
    QLineSeries *LSPINTA = nullptr, *LSPINTASPECIFICA = nullptr, *LPOTENZA = nullptr,
                *LPOTENZASPECIFICA = nullptr, *LCORRENTE = nullptr;
};
