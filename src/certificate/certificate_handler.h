#pragma once
// The certificate in the window: "Stampa dati" (its pages to a printer or a PDF file), and the
// charts page "Grafici" drawn from the history, each chart savable as a picture.

#include <memory>
#include <QCoreApplication>

#include "bench/bench.h"
#include "certificate/certificate_layout.h"
#include "common/services_set.h"

struct GraficiPageUi;
struct MisurePageUi;
struct PagesUi;
class QChartView;
class Shell;
class TestRecord;

class Certificate {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    Certificate(PagesUi& pages, MisurePageUi& misure, GraficiPageUi& grafici, Bench& bench, Shell& shell,
                TestRecord& record, const Services& services)
        : pages_(pages), misure_(misure), grafici_(grafici), bench_(bench), shell_(shell), record_(record),
          s_(services) {}

    void MenuItem14Click(); // "Stampa dati"
    void Button3Click();    // the certificate to the print target
    void Button1Click();    // "Grafici"
    // "Salva immagine" of chart 1, 2 or 3.
    void saveChartImage(int chart);

    // The certificate of the record on screen, in the current language.
    certificate::Document document() const;

private:
    certificate::Sheet sheet() const;
    void showTitles();
    QChartView* chartView(int chart) const;

    PagesUi& pages_;
    MisurePageUi& misure_;
    GraficiPageUi& grafici_;
    Bench& bench_;
    Shell& shell_;
    TestRecord& record_;
    Services s_;
};
