#pragma once
// A timed test: start, pause, resume and end, the test clock with its energy and charge, and the
// wall clock of the window.

#include <functional>

#include "bench/bench.h"
#include "common/services_set.h"
#include "shell/shell.h"

struct MainUi;
class HeadLink;
class History;

class TestRun {
public:
    TestRun(MainUi& ui, Bench& bench, Shell& shell, HeadLink& link, History& history,
            const Services& services)
        : ui_(ui), bench_(bench), shell_(shell), link_(link), history_(history), s_(services) {}

    std::function<void()> figuresNeeded;     // the drone figures must be calculated before a test
    std::function<void()> displaysRewritten; // the live displays must be written again in full

    void startClick();
    void endtest1Click();
    void endtestClick();
    void Timer1Timer();
    void Timer4Timer();
    void TestRunClick();
    void Panel8Click();
    void Panel3Click();

    // End-of-test charge in mAh: energy (Wh) over the drone voltage (mV), as the running figure.
    static double endCapacity(double ENERGIA, double TENSIONEDRONE);

private:
    void paintTestRun(uint32_t colour);
    QString fx(double v, int d) const;

    MainUi& ui_;
    Bench& bench_;
    Shell& shell_;
    HeadLink& link_;
    History& history_;
    Services s_;
};
