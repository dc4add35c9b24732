#pragma once
// Zeroing the bench and weighing the drone and the head.

#include <functional>

#include "bench/bench.h"
#include "common/services_set.h"
#include "shell/shell.h"

struct MainUi;
class HeadLink;

class Weighing {
public:
    Weighing(MainUi& ui, Bench& bench, Shell& shell, HeadLink& link, const Services& services)
        : ui_(ui), bench_(bench), shell_(shell), link_(link), s_(services) {}

    std::function<void()> displaysRewritten; // the live displays must be written again in full
    std::function<void()> formChanged;       // fields of the form were set by a weighing

    void endtest2Click();
    void Azzeramento();
    void MenuItem29Click();
    void MenuItem7Click();
    void MenuItem28Click();
    void AzzeraconpesoClick();
    void BcatturapesoClick();
    void BazzerapesoClick();
    void Bazzerapeso1Click();
    void Bcatturapeso1Click();

private:
    void setCurrentZero(double counts);
    double askWeight(const QString& title, const QString& prompt);
    void setMaxDroneWeightByHead();
    QString fx(double v, int decimals) const;

    MainUi& ui_;
    Bench& bench_;
    Shell& shell_;
    HeadLink& link_;
    Services s_;
};
