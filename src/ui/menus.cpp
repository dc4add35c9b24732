/*
 * Builds the main window's menu bar with its five drop-down menus and a bare "?" item, plus three
 * context menus, and stores each created object in the matching MenuUi pointer. Every caption is
 * marked with QT_TRANSLATE_NOOP under one translation context. Items are created in the order they
 * appear inside their menu. Only after a menu is filled are its actions copied onto the window.
 * The context menus are not attached to the bar or to the window here.
 */
#include "ui/menus.h"

#include "ui/captions.h"
#include "ui/widgets/build.h"

using build::action;

// Fills every pointer of MenuUi. Members stay null until this has run, so signal connections to
// them can only be made afterwards.
void MenuUi::buildMenus(QMainWindow* w) {
    // The bar is parented to the window, then installed with setMenuBar, which lays it out above
    // the window's central area.
    MainMenu1 = build::named(new QMenuBar(w), "MainMenu1");
    w->setMenuBar(MainMenu1);

    // QT_TRANSLATE_NOOP only marks the text for extraction and yields it unchanged, so each item
    // is created with its untranslated caption.
    MenuItem1 = build::menu(w, "MenuItem1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "File")));
    MenuItem13 = action(MenuItem1, "MenuItem13", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Salva cfg")),
                        QKeySequence(QStringLiteral("Ctrl+S")));
    MenuItem18 = action(MenuItem1, "MenuItem18", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Leggi cfg")),
                        QKeySequence(QStringLiteral("Ctrl+L")));
    // An item with empty text that is turned into a separator draws a line between the
    // configuration items and the data items. It still gets an object name like the others.
    MenuItem17 = action(MenuItem1, "MenuItem17", QString());
    MenuItem17->setSeparator(true);
    MenuNewWork =
        action(MenuItem1, "MenuNewWork", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Nuovo lavoro")));
    MenuItem9 = action(MenuItem1, "MenuItem9", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Importa dati")));
    MenuItem11 = action(MenuItem1, "MenuItem11", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Leggi dati")));
    MenuItem12 = action(MenuItem1, "MenuItem12", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Salva dati")));
    MenuItem14 = action(MenuItem1, "MenuItem14", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Stampa dati")));
    ExportCSV =
        action(MenuItem1, "ExportCSV", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Esporta dati CSV")));
    RichiedeCertificato = action(MenuItem1, "RichiedeCertificato",
                                 QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Richiedi certificato")));
    MenuItem15 = action(MenuItem1, "MenuItem15", QString());
    MenuItem15->setSeparator(true);
    MenuItem30 =
        action(MenuItem1, "MenuItem30", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Invio file al server")));
    MenuItem16 = action(MenuItem1, "MenuItem16", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Esci")),
                        QKeySequence(Qt::Key_F12));
    EsciVeloce = action(MenuItem1, "EsciVeloce", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Esci veloce")),
                        QKeySequence(QStringLiteral("Ctrl+Q")));
    EsciVeloce->setVisible(false); // its Ctrl+Q is a window shortcut, see TFSkytorq

    MenuItem40 = build::menu(w, "MenuItem40", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Link")));
    MenuItem31 = action(MenuItem40, "MenuItem31", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Connetti")),
                        QKeySequence(Qt::Key_F2));
    equilibrio = action(MenuItem40, "equilibrio", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "equilibra")));
    // Passing {} for the shortcut leaves these items without a key.
    MenuItem33 =
        action(MenuItem40, "MenuItem33", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Demo")), {}, false);
    // QT_TRANSLATE_NOOP3 adds "MenuItem27" as a disambiguation comment, so translators can tell
    // this "Data" from other uses of the word. The pair goes to Captions::italianOf instead of to
    // QStringLiteral.
    MenuItem27 = action(MenuItem40, "MenuItem27",
                        Captions::italianOf(QT_TRANSLATE_NOOP3("Skytorq", "Data", "MenuItem27")), {}, false);
    MenuItem41 =
        action(MenuItem40, "MenuItem41", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Leggi da Testa")));
    MenuItem42 = action(MenuItem40, "MenuItem42",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Leggi Testa data")), {}, false);
    MenuItem43 =
        action(MenuItem40, "MenuItem43", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Salva in Testa ")));
    MenuPower = action(MenuItem40, "MenuPower", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Power")),
                       QKeySequence(Qt::Key_F5));

    MenuItem20 = build::menu(w, "MenuItem20", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Misura")));
    MenuItem29 =
        action(MenuItem20, "MenuItem29", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Centra bolla")));
    MenuItem21 =
        action(MenuItem20, "MenuItem21", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azzera forze")),
               QKeySequence(QStringLiteral("Ctrl+Z")));
    MenuItem7 =
        action(MenuItem20, "MenuItem7", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azzera corrente")));
    MenuItem22 =
        action(MenuItem20, "MenuItem22", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azzera offset")),
               QKeySequence(QStringLiteral("Ctrl+A")));
    MenuItem28 = action(MenuItem20, "MenuItem28",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Imposta il peso drone")));
    Azzeraconpeso =
        action(MenuItem20, "Azzeraconpeso", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azzera con peso")));

    MenuItem5 = build::menu(w, "MenuItem5", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Vista")));
    MenuItem8 = action(MenuItem5, "MenuItem8", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Esempio")));
    VistaRidotta =
        action(MenuItem5, "VistaRidotta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Vista Ridotta")),
               QKeySequence(Qt::Key_F6));
    MenuItem10 = action(MenuItem5, "MenuItem10", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Debug")),
                        QKeySequence(QStringLiteral("Ctrl+N")));
    // This is the only checkable item in these menus. Triggering it flips its checked state, which
    // starts false.
    MenuItem10->setCheckable(true);
    MenuItem10->setChecked(false);
    MenuItem25 = action(MenuItem5, "MenuItem25", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Fiera")),
                        QKeySequence(Qt::Key_F3));
    MenuItem35 = action(MenuItem5, "MenuItem35", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colori testo")),
                        {}, false);
    MenuItem36 = action(MenuItem5, "MenuItem36",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore campi editabili")), {}, false);
    MenuItem37 =
        action(MenuItem5, "MenuItem37",
               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore campi non editabili")), {}, false);
    MenuItem39 = action(MenuItem5, "MenuItem39",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore sfondo")), {}, false);
    MenuItem38 = action(MenuItem5, "MenuItem38",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore descrizioni")), {}, false);
    MenuItem34 = action(MenuItem5, "MenuItem34", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Hint")));

    MenuItem2 = build::menu(w, "MenuItem2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Lingua")));
    MenuItem3 = action(MenuItem2, "MenuItem3", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Italiano")));
    MenuItem4 = action(MenuItem2, "MenuItem4", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "English")));

    // The bar shows the menus in this loop's order, not the order in which they were created.
    // addActions copies each menu's current item list, so it must run after the menu is filled;
    // items added to a menu later are not copied onto the window.
    for (QMenu* m : {MenuItem1, MenuItem40, MenuItem20, MenuItem5, MenuItem2}) {
        MainMenu1->addMenu(m);
        // Shortcuts of items keep working while their menu is closed or hidden.
        w->addActions(m->actions());
    }
    // This is a plain action on the bar rather than a menu, so clicking it triggers at once, with
    // no drop-down. Added after the loop, it sits after the five menus.
    MenuItem6 = build::named(MainMenu1->addAction(QStringLiteral("?")), "MenuItem6");
    MenuItem6->setShortcut(QKeySequence(Qt::Key_F1));

    // The three context menus get no title and are added neither to the bar nor to the window's
    // actions. They show only when popped up, and none of their items has a shortcut.
    PopupMenu1 = build::menu(w, "PopupMenu1", QString());
    MenuItem19 = action(PopupMenu1, "MenuItem19", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Visualizza")));
    MenuItem23 =
        action(PopupMenu1, "MenuItem23", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Carica file")));
    MenuItem26 = action(PopupMenu1, "MenuItem26", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Comprimi")));
    MenuItem24 = action(PopupMenu1, "MenuItem24", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cancella")));
    // Holds a single item.
    PopupMenu2 = build::menu(w, "PopupMenu2", QString());
    CancellaRiga1 =
        action(PopupMenu2, "CancellaRiga1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cancella riga")));
    PopupMenu3 = build::menu(w, "PopupMenu3", QString());
    AcqClick = action(PopupMenu3, "AcqClick", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisisci")));
    clcClick = action(PopupMenu3, "clcClick", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Calcolo fdt")));
}
