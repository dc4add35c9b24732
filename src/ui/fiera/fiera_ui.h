#pragma once
// The controls of the fair display: very large live values, a bar that rises into the sky or sinks
// into the ground with the load, three rolling one-minute charts, and the right-click menu that
// holds every command of the window.

#include <QChartView>
#include <QDialog>
#include <QScrollArea>

#include "ui/widgets/build.h"

struct FieraUi {
    QScrollArea* scroll = nullptr; // scroll bars on screens lower than the bar graph
    QWidget* content = nullptr;

    QLabel* Image3 = nullptr; // background, stretched over the whole window
    QLabel* Image2 = nullptr; // logo
    Panel* Panel1 = nullptr;  // hidden, holds the fair picture
    QLabel* Image1 = nullptr;

    // Bar graph, drawn 1000 units tall: the horizon lies at 504, 4 grams to a unit. A unit is a
    // pixel on a tall screen and less on a short one (barScale), so the whole bar stays in sight.
    QWidget* barra = nullptr;
    Shape *Shape1 = nullptr, *Ccielo = nullptr, *Cterra = nullptr, *Ccursore = nullptr;
    static constexpr int horizon = 504;
    static constexpr int barHeight = 1000;
    double barScale = 1.0;
    void scaleBar(double scale);
    // Units of the bar to pixels.
    int barPixels(double units) const { return int(units * barScale + 0.5); }

    LabeledEdit *fmarca = nullptr, *fmodello = nullptr, *tipobatteria = nullptr, *tensionebatteria = nullptr,
                *fcapacita = nullptr, *tpesodrone = nullptr, *EForzaZ = nullptr, *ESpintaZ = nullptr,
                *ESpintaZ1 = nullptr, *Eforzaxy = nullptr, *Eangolo = nullptr, *ftensione = nullptr,
                *fcorrente = nullptr, *fpotenza = nullptr, *Fefficienza = nullptr;

    Panel* Panel2 = nullptr;
    QChartView *ChartCorrente = nullptr, *ChartPotenza = nullptr, *ChartSpinta = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QMenu* MenuLink = nullptr;
    QAction *LinkOpenport = nullptr, *LinkData = nullptr, *LinkPower = nullptr;
    QMenu* MenuConfig = nullptr;
    QAction *ConfigDatiPotenza = nullptr, *ConfigDatiEnergia = nullptr, *ConfigAdattaSchermo = nullptr,
            *ConfigCambiaImmagine = nullptr, *ConfigCambiaLogo = nullptr, *ConfigEsempio = nullptr;
    QAction* Normal = nullptr;
    QMenu* MenuLingua = nullptr;
    QAction *LinguaItaliano = nullptr, *LinguaInglese = nullptr;
    QAction *Cancella = nullptr, *PausePlay = nullptr;
    QMenu* MenuMisura = nullptr;
    QAction *MisuraAzzeraForze = nullptr, *MisuraImpostaPeso = nullptr;
    QAction* Esci = nullptr;

    QTimer* Timer1 = nullptr;

    void build(QDialog* window);

private:
    void buildBar(QWidget* parent);
    void buildFields(QWidget* parent);
    void buildCharts(QWidget* parent);
    void buildMenu(QDialog* window);
};
