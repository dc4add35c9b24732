/*
 * Holds pointers to the widgets of the customer and drone data page, so other code can read and
 * fill them after the page is built. buildDatiPage is the only public method. The private helpers
 * each build one part into the widget they are given, and the photos and wiring parts take a tab
 * page as their parent.
 */
#pragma once
// "Certif.dati": customer and drone data, battery, photos, wiring losses and components.
#include <QTabWidget>

#include "ui/widgets/build.h"

// Every pointer starts as nullptr, so code that reads one before the page is built sees null.
struct DatiPageUi {
    Panel* PannelloDatiCertificato = nullptr;

    QGroupBox* GruppoCliente = nullptr;
    LabeledEdit *tnomcliente = nullptr, *tindcliente = nullptr, *tcapcliente = nullptr,
                *ttelcliente = nullptr, *tmailcliente = nullptr, *Progressivo = nullptr;

    QGroupBox* GruppoDrone = nullptr;
    LabeledEdit *tmarcadrone = nullptr, *tmodellodrone = nullptr, *tseriale = nullptr, *tneliche = nullptr,
                *tdiamin = nullptr, *tdiaeliche = nullptr, *tframedia = nullptr, *tframespess = nullptr,
                *tdiamax = nullptr, *TperditeFrame = nullptr;
    QLabel* lperditeframe = nullptr;
    QPushButton* BottoneCalcola = nullptr;

    QGroupBox* GruppoAccessoriDrone = nullptr;
    LabeledEdit *tbatttype = nullptr, *tcapbattdrone = nullptr, *tbattc = nullptr, *tbattcmax = nullptr,
                *batteryweight = nullptr, *tvbattdrone = nullptr, *tspuntobattdrone = nullptr;
    QComboBox* nvbatt = nullptr;

    // Unit labels beside the drone and wiring fields.
    QLabel *UMN26 = nullptr, *UMN27 = nullptr, *UMN28 = nullptr, *UMN29 = nullptr, *UMN30 = nullptr,
           *UMN31 = nullptr, *UMN32 = nullptr, *UMN33 = nullptr, *UMN34 = nullptr, *UMN35 = nullptr,
           *UMN36 = nullptr, *UMN37 = nullptr, *UMN38 = nullptr, *UMN39 = nullptr, *UMN42 = nullptr;

    // Tab widget whose pages are TabSheet10 and TabSheet11.
    QTabWidget* PageControl2 = nullptr;
    QWidget *TabSheet10 = nullptr, *TabSheet11 = nullptr;

    QGroupBox* Glistafoto = nullptr;
    StringGrid* ListaFoto = nullptr;
    QLabel* Image4 = nullptr;

    QGroupBox *GruppoCaviBatteria = nullptr, *GruppoCaviBatteria1 = nullptr;
    StringGrid *PerditeDrone = nullptr, *PerditeDrone1 = nullptr, *BomDrone = nullptr;
    LabeledEdit *rcab = nullptr, *rcab1 = nullptr;
    QLabel *Label31 = nullptr, *Label32 = nullptr;

    // The only public entry point; the helpers below are private and are reached only through it.
    void buildDatiPage(QWidget* page);

private:
    // Each helper receives the widget its part is built into.
    void buildCustomer(QWidget* parent);
    void buildDrone(QWidget* parent);
    void buildBattery(QWidget* parent);
    void buildPhotos(QWidget* tab);
    void buildWiring(QWidget* tab);
};
