/*
 * Holds the pointers to the main window's menu bar, menus, items and context menus, grouped by the
 * menu that owns them. Every pointer starts null and is set by buildMenus, so nothing can be
 * connected to them before that call.
 */
#pragma once
// The main menu, the hidden items and the context menus of the main window.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

struct MenuUi {
    // Installed on the window with setMenuBar, so the window takes ownership of it.
    QMenuBar* MainMenu1 = nullptr;

    QMenu* MenuItem1 = nullptr; // File
    // MenuItem17 and MenuItem15 are separators, not commands.
    QAction *MenuItem13 = nullptr, *MenuItem18 = nullptr, *MenuItem17 = nullptr, *MenuNewWork = nullptr,
            *MenuItem9 = nullptr, *MenuItem11 = nullptr, *MenuItem12 = nullptr, *MenuItem14 = nullptr,
            *ExportCSV = nullptr, *RichiedeCertificato = nullptr, *MenuItem15 = nullptr,
            *MenuItem30 = nullptr, *MenuItem16 = nullptr, *EsciVeloce = nullptr;

    QMenu* MenuItem40 = nullptr; // Link
    QAction *MenuItem31 = nullptr, *equilibrio = nullptr, *MenuItem33 = nullptr, *MenuItem27 = nullptr,
            *MenuItem41 = nullptr, *MenuItem42 = nullptr, *MenuItem43 = nullptr, *MenuPower = nullptr;

    QMenu* MenuItem20 = nullptr; // Misura
    QAction *MenuItem29 = nullptr, *MenuItem21 = nullptr, *MenuItem7 = nullptr, *MenuItem22 = nullptr,
            *MenuItem28 = nullptr, *Azzeraconpeso = nullptr;

    QMenu* MenuItem5 = nullptr; // Vista
    QAction *MenuItem8 = nullptr, *VistaRidotta = nullptr, *MenuItem10 = nullptr, *MenuItem25 = nullptr,
            *MenuItem35 = nullptr, *MenuItem36 = nullptr, *MenuItem37 = nullptr, *MenuItem39 = nullptr,
            *MenuItem38 = nullptr, *MenuItem34 = nullptr;

    QMenu* MenuItem2 = nullptr; // Lingua
    QAction *MenuItem3 = nullptr, *MenuItem4 = nullptr;

    // Sits directly on MainMenu1 rather than inside a menu, so it has no drop-down.
    QAction* MenuItem6 = nullptr; // "?" (F1)

    QMenu* PopupMenu1 = nullptr; // on ListaFoto
    QAction *MenuItem19 = nullptr, *MenuItem23 = nullptr, *MenuItem26 = nullptr, *MenuItem24 = nullptr;
    QMenu* PopupMenu2 = nullptr; // on Gstorico
    QAction* CancellaRiga1 = nullptr;
    QMenu* PopupMenu3 = nullptr; // on TCalibrazione
    QAction *AcqClick = nullptr, *clcClick = nullptr;

    void buildMenus(QMainWindow* window);
};
