#pragma once
// The main window: creates the controls, the state and the handlers, and wires them together.

#include <memory>
#include <QMainWindow>

#include "app/version.h"
#include "bench/bench.h"
#include "certificate/certificate_handler.h"
#include "certificate/figures_handler.h"
#include "common/services_set.h"
#include "headlink/head_link.h"
#include "headlink/head_storage.h"
#include "measure/calibration_handler.h"
#include "measure/measurement.h"
#include "measure/presets_handler.h"
#include "server/upload.h"
#include "shell/display_options.h"
#include "shell/shell.h"
#include "storage/config_handler.h"
#include "storage/record_handler.h"
#include "testrun/history.h"
#include "testrun/test_run.h"
#include "testrun/weighing.h"
#include "ui/captions.h"
#include "ui/fiera/fiera_view.h"
#include "ui/form_view.h"
#include "ui/languages.h"
#include "ui/main_ui.h"

class TFSkytorq : public QMainWindow {
    Q_OBJECT
public:
    explicit TFSkytorq(const Services& services, QWidget* parent = nullptr);
    ~TFSkytorq() override;

    MainUi ui;
    Bench bench;
    Shell shell;
    HeadLink headLink;
    History history;
    HeadStorage headStorage;
    Figures figures;
    Weighing weighing;
    TestRun testRun;
    Measurement measurement;
    Calibration calibration;
    GeometryPresets presets;
    ConfigHandler config;
    TestRecord record;
    Certificate certificate;
    Upload upload;
    DisplayOptions display;
    FieraView fiera;
    std::unique_ptr<FormView> formView;
    Languages languages;
    Captions captions;

    static QString versionText() { return QStringLiteral(SKYTORQ_VERSION_TEXT); }
    QString logBookPath() const;
    QString configPath() const;

    // The start-up sequence; the program shows the window first.
    void start();
    void FormCreate();
    void FormResize();
    void MenuItem16Click();
    // "?": the information panel with the version, the head's port and the bench's files.
    void MenuItem6Click();
    void EsciVeloceClick();
    // The language switch: an index without a language is refused, reported and becomes Italian.
    void Lingua(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void wire();
    template <class F> void onAction(QAction* a, F f);
    template <class F> void onClick(QAbstractButton* b, F f);
    template <class F> void onTimer(QTimer* t, F f);

    // Steps of the start-up and exit sequences whose handlers arrive with later parts of the program.
    // The window's colour scheme applied to the controls.
    void ColoreMisure();

    Services s_;
    bool exiting_ = false;      // the exit sequence is under way
    bool closeAllowed_ = false; // it has ended: the window may close
};
