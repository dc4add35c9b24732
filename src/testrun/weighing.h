#pragma once
// Zeroing the bench and weighing the drone and the head.

#include <functional>
#include <QCoreApplication>

#include "bench/bench.h"
#include "common/services_set.h"
#include "shell/shell.h"

struct MiddleColumnUi;
struct BaricentroPageUi;
struct AdcPageUi;
struct CalibrazionePageUi;
class HeadLink;

class Weighing {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    Weighing(MiddleColumnUi& middle, BaricentroPageUi& baricentro, AdcPageUi& adc,
             CalibrazionePageUi& calibrazione, Bench& bench, Shell& shell, HeadLink& link,
             const Services& services)
        : middle_(middle), baricentro_(baricentro), adc_(adc), calibrazione_(calibrazione), bench_(bench),
          shell_(shell), link_(link), s_(services) {}

    std::function<void()> displaysRewritten; // the live displays must be written again in full
    std::function<void()> formChanged;       // fields of the form were set by a weighing

    // Zero the bench (refused during a test or without the head).
    void endtest2Click();
    // The zeroing itself: current, cell forces, tare, payload and drone weight.
    void Azzeramento();
    // Take the present level as the level zero.
    void MenuItem29Click();
    // Take the present current count as the current zero.
    void MenuItem7Click();
    // Set the drone weight by hand.
    void MenuItem28Click();
    // Zero with the drone on the head, its weight typed in.
    void AzzeraconpesoClick();
    // Take the present vertical force as the drone weight.
    void BcatturapesoClick();
    // Forget the drone weight.
    void BazzerapesoClick();
    // Forget the payload maximum.
    void Bazzerapeso1Click();
    // Take the head weight from the cells, with no tare.
    void Bcatturapeso1Click();

private:
    void setCurrentZero(double counts);
    double askWeight(const QString& title, const QString& prompt);
    double droneWeight(const QString& text) const;
    void setMaxDroneWeightByHead();
    QString fx(double v, int decimals) const;

    MiddleColumnUi& middle_;
    BaricentroPageUi& baricentro_;
    AdcPageUi& adc_;
    CalibrazionePageUi& calibrazione_;
    Bench& bench_;
    Shell& shell_;
    HeadLink& link_;
    Services s_;
};
