#include "ui/menus.h"

#include "ui/widgets/build.h"

using build::action;

void MenuUi::buildMenus(QMainWindow* w) {
    MainMenu1 = build::named(new QMenuBar(w), "MainMenu1");
    w->setMenuBar(MainMenu1);

    MenuItem1 = build::menu(w, "MenuItem1", QStringLiteral("File"));
    MenuItem13 =
        action(MenuItem1, "MenuItem13", QStringLiteral("Salva cfg"), QKeySequence(QStringLiteral("Ctrl+S")));
    MenuItem18 =
        action(MenuItem1, "MenuItem18", QStringLiteral("Leggi cfg"), QKeySequence(QStringLiteral("Ctrl+L")));
    MenuItem17 = action(MenuItem1, "MenuItem17", QString());
    MenuItem17->setSeparator(true);
    MenuNewWork = action(MenuItem1, "MenuNewWork", QStringLiteral("Nuovo lavoro"));
    MenuItem9 = action(MenuItem1, "MenuItem9", QStringLiteral("Importa dati"));
    MenuItem11 = action(MenuItem1, "MenuItem11", QStringLiteral("Leggi dati"));
    MenuItem12 = action(MenuItem1, "MenuItem12", QStringLiteral("Salva dati"));
    MenuItem14 = action(MenuItem1, "MenuItem14", QStringLiteral("Stampa dati"));
    ExportCSV = action(MenuItem1, "ExportCSV", QStringLiteral("Esporta dati CSV"));
    RichiedeCertificato = action(MenuItem1, "RichiedeCertificato", QStringLiteral("Richiedi certificato"));
    MenuItem15 = action(MenuItem1, "MenuItem15", QString());
    MenuItem15->setSeparator(true);
    MenuItem30 = action(MenuItem1, "MenuItem30", QStringLiteral("Invio file al server"));
    MenuItem16 = action(MenuItem1, "MenuItem16", QStringLiteral("Esci"), QKeySequence(Qt::Key_F12));
    EsciVeloce = action(MenuItem1, "EsciVeloce", QStringLiteral("Esci veloce"),
                        QKeySequence(QStringLiteral("Ctrl+Q")));
    EsciVeloce->setVisible(false); // its Ctrl+Q is a window shortcut, see TFSkytorq

    MenuItem40 = build::menu(w, "MenuItem40", QStringLiteral("Link"));
    MenuItem31 = action(MenuItem40, "MenuItem31", QStringLiteral("Connetti"), QKeySequence(Qt::Key_F2));
    equilibrio = action(MenuItem40, "equilibrio", QStringLiteral("equilibra"));
    MenuItem33 = action(MenuItem40, "MenuItem33", QStringLiteral("Demo"), {}, false);
    MenuItem27 = action(MenuItem40, "MenuItem27", QStringLiteral("Data"), {}, false);
    MenuItem41 = action(MenuItem40, "MenuItem41", QStringLiteral("Leggi da Testa"));
    MenuItem42 = action(MenuItem40, "MenuItem42", QStringLiteral("Leggi Testa data"), {}, false);
    MenuItem43 = action(MenuItem40, "MenuItem43", QStringLiteral("Salva in Testa "));
    MenuPower = action(MenuItem40, "MenuPower", QStringLiteral("Power"), QKeySequence(Qt::Key_F5));

    MenuItem20 = build::menu(w, "MenuItem20", QStringLiteral("Misura"));
    MenuItem29 = action(MenuItem20, "MenuItem29", QStringLiteral("Centra bolla"));
    MenuItem21 = action(MenuItem20, "MenuItem21", QStringLiteral("Azzera forze"),
                        QKeySequence(QStringLiteral("Ctrl+Z")));
    MenuItem7 = action(MenuItem20, "MenuItem7", QStringLiteral("Azzera corrente"));
    MenuItem22 = action(MenuItem20, "MenuItem22", QStringLiteral("Azzera offset"),
                        QKeySequence(QStringLiteral("Ctrl+A")));
    MenuItem28 = action(MenuItem20, "MenuItem28", QStringLiteral("Imposta il peso drone"));
    Azzeraconpeso = action(MenuItem20, "Azzeraconpeso", QStringLiteral("Azzera con peso"));

    MenuItem5 = build::menu(w, "MenuItem5", QStringLiteral("Vista"));
    MenuItem8 = action(MenuItem5, "MenuItem8", QStringLiteral("Esempio"));
    VistaRidotta =
        action(MenuItem5, "VistaRidotta", QStringLiteral("Vista Ridotta"), QKeySequence(Qt::Key_F6));
    MenuItem10 =
        action(MenuItem5, "MenuItem10", QStringLiteral("Debug"), QKeySequence(QStringLiteral("Ctrl+N")));
    MenuItem10->setCheckable(true);
    MenuItem10->setChecked(false);
    MenuItem25 = action(MenuItem5, "MenuItem25", QStringLiteral("Fiera"), QKeySequence(Qt::Key_F3));
    MenuItem35 = action(MenuItem5, "MenuItem35", QStringLiteral("Colori testo"), {}, false);
    MenuItem36 = action(MenuItem5, "MenuItem36", QStringLiteral("Colore campi editabili"), {}, false);
    MenuItem37 = action(MenuItem5, "MenuItem37", QStringLiteral("Colore campi non editabili"), {}, false);
    MenuItem39 = action(MenuItem5, "MenuItem39", QStringLiteral("Colore sfondo"), {}, false);
    MenuItem38 = action(MenuItem5, "MenuItem38", QStringLiteral("Colore descrizioni"), {}, false);
    MenuItem34 = action(MenuItem5, "MenuItem34", QStringLiteral("Hint"));

    MenuItem2 = build::menu(w, "MenuItem2", QStringLiteral("Lingua"));
    MenuItem3 = action(MenuItem2, "MenuItem3", QStringLiteral("Italiano"));
    MenuItem4 = action(MenuItem2, "MenuItem4", QStringLiteral("English"));

    for (QMenu* m : {MenuItem1, MenuItem40, MenuItem20, MenuItem5, MenuItem2}) {
        MainMenu1->addMenu(m);
        // Shortcuts of items keep working while their menu is closed or hidden.
        w->addActions(m->actions());
    }
    MenuItem6 = build::named(MainMenu1->addAction(QStringLiteral("?")), "MenuItem6");
    MenuItem6->setShortcut(QKeySequence(Qt::Key_F1));

    PopupMenu1 = build::menu(w, "PopupMenu1", QString());
    MenuItem19 = action(PopupMenu1, "MenuItem19", QStringLiteral("Visualizza"));
    MenuItem23 = action(PopupMenu1, "MenuItem23", QStringLiteral("Carica file"));
    MenuItem26 = action(PopupMenu1, "MenuItem26", QStringLiteral("Comprimi"));
    MenuItem24 = action(PopupMenu1, "MenuItem24", QStringLiteral("Cancella"));
    PopupMenu2 = build::menu(w, "PopupMenu2", QString());
    CancellaRiga1 = action(PopupMenu2, "CancellaRiga1", QStringLiteral("Cancella riga"));
    PopupMenu3 = build::menu(w, "PopupMenu3", QString());
    AcqClick = action(PopupMenu3, "AcqClick", QStringLiteral("Acquisisci"));
    clcClick = action(PopupMenu3, "clcClick", QStringLiteral("Calcolo fdt"));
}
