/*
 * Builds every control of the fair window on a dialog, in the order build() sets. A frameless
 * scroll area holds one content widget with a three-column grid. A stretched background picture
 * lies under everything, the bar graph sits in column 0, the logo, the fifteen value fields and a
 * hidden picture panel sit in column 1, and the three charts sit in column 2. buildBar must run
 * before scaleBar, because scaleBar moves the shapes that buildBar creates. Nothing here holds
 * values: the view writes them later through the struct's public pointers.
 */
#include "ui/fiera/fiera_ui.h"

#include <QBoxLayout>
#include <QChart>
#include <QGridLayout>
#include <QValueAxis>

#include "ui/captions.h"

namespace {

// A large value with its caption above it. The values are written by the window, never typed.
LabeledEdit* bigField(QWidget* parent, const char* name, const QString& caption, int pixels = 52) {
    // The field is read-only, but code can still set its text. The 52-pixel value and the
    // 200-pixel minimum width are only a first size; placeOnScreen replaces both once the screen
    // is known.
    LabeledEdit* e = build::edit(parent, name, caption, QString(), LabeledEdit::LabelAt::Above);
    e->setReadOnly(true);
    // QFont is a value, so the copy is changed and then set back; changing the copy alone would
    // leave the edit as it was.
    QFont value = e->edit()->font();
    value.setPixelSize(pixels);
    value.setBold(true);
    e->edit()->setFont(value);
    e->edit()->setAlignment(Qt::AlignCenter);
    e->edit()->setMinimumWidth(200);
    // The window's own menu opens everywhere, also over the values.
    e->edit()->setContextMenuPolicy(Qt::NoContextMenu);
    // The caption gets its own 20-pixel bold font, so it does not change with the value's size.
    QFont title = e->label()->font();
    title.setPixelSize(20);
    title.setBold(true);
    e->label()->setFont(title);
    return e;
}

// Makes a chart with no series, an x axis from 0 to 60 (one unit per chart point) and a y axis
// from 0 to yMax. The series added later attach to both axes.
QChartView* chart(QWidget* parent, const char* name, const QString& title, double yMax) {
    auto* c = new QChart;
    c->setTitle(title);
    QFont f = c->titleFont();
    f.setPixelSize(16);
    f.setBold(true);
    c->setTitleFont(f);
    // There is no legend, so the chart titles say which colour is which.
    c->legend()->hide();
    c->setMargins(QMargins(4, 2, 4, 2));
    auto* x = new QValueAxis;
    x->setRange(0, 60);
    // With %d the axis labels stay whole numbers.
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = new QValueAxis;
    y->setRange(0, yMax);
    y->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // The chart view takes the chart over, so the chart is freed along with its view.
    auto* v = build::named(new QChartView(c, parent), name);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(150); // three fit a screen 768 pixels tall
    return v;
}

// Returns the same action so that it can wrap build::action in one expression. The state set here
// is the one the menu shows the first time it opens.
QAction* checkable(QAction* a, bool checked) {
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

} // namespace

// Fills the window in a fixed order: the scroll area and content first, then the background, bar,
// logo and picture panel, value fields, charts, menu and timer.
void FieraUi::build(QDialog* w) {
    w->setWindowTitle(QStringLiteral("Skytorq"));
    auto* outer = new QVBoxLayout(w);
    // With no outer margins, the scroll area covers the whole window.
    outer->setContentsMargins(0, 0, 0, 0);
    scroll = build::named(new QScrollArea(w), "ScrollBox");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    content = build::named(new QWidget, "content");
    // Below 1280 by 1000 pixels of window, the scroll area shows scroll bars.
    content->setMinimumSize(1280, 1000);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 8, 8);
    grid->setSpacing(12);
    // Created first so that everything else lies on top of it.
    Image3 = build::label(content, "Image3", QString());
    Image3->setScaledContents(true);
    Image3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Spans rows 0 to 2 and columns 0 to 2, so it lies under every other cell of the grid.
    grid->addWidget(Image3, 0, 0, 3, 3);

    buildBar(content);
    // Aligned to the top, so the bar keeps its fixed size in column 0 instead of being stretched.
    grid->addWidget(barra, 0, 0, 3, 1, Qt::AlignTop);

    Image2 = build::label(content, "Image2", QString());
    // The logo is later scaled to this fixed height of 120 pixels.
    Image2->setFixedHeight(120);
    Image2->setMinimumWidth(300);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel1 = build::panel(content, "Panel1");
    Image1 = build::label(Panel1, "Image1", QString());
    Image1->setScaledContents(true);
    auto* p1 = new QVBoxLayout(Panel1);
    p1->addWidget(Image1);
    // The panel starts hidden. Its picture can still be loaded and set while it stays out of
    // sight.
    Panel1->hide();
    grid->addWidget(Image2, 0, 1);
    grid->addWidget(Panel1, 2, 1);

    auto* values = new QWidget(content);
    buildFields(values);
    grid->addWidget(values, 1, 1, Qt::AlignTop);

    buildCharts(content);
    grid->addWidget(Panel2, 0, 2, 3, 1);
    // Columns 1 and 2 share the extra width 3 to 2. Row 2 takes all extra height, so the logo and
    // the fields stay packed at the top.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(2, 1);

    buildMenu(w);
    // Timer1 is parented to the window with a 1000 ms interval. The view connects its timeout to
    // the once-a-second chart step.
    Timer1 = build::timer(w, "Timer1", 1000, true);
}

// The four rectangles are children of barra and are placed by absolute geometry, not by a layout:
// a dark grey frame, a blue sky, green ground and a yellow cursor.
void FieraUi::buildBar(QWidget* parent) {
    barra = build::named(new QWidget(parent), "barra");
    auto make = [this](const char* name, const QColor& colour) {
        return build::shape(barra, name, Shape::Kind::Rectangle, colour);
    };
    Shape1 = make("Shape1", QColor(64, 64, 64));
    Ccielo = make("Ccielo", QColor(0, 0, 255));
    Cterra = make("Cterra", QColor(0, 255, 0));
    Ccursore = make("Ccursore", QColor(255, 255, 0));
    // Scale 1.0 means one pixel per bar unit, until the window is fitted to a screen.
    scaleBar(1.0);
}

// Each edge is turned into pixels separately, and the height is the difference of two rounded
// edges, so shapes that share an edge meet exactly. At scale 0.76 the horizon 504 becomes 383 and
// the frame's foot 998 becomes 758.
void FieraUi::scaleBar(double scale) {
    barScale = scale;
    barra->setFixedSize(90, barPixels(barHeight));
    const auto place = [this](Shape* s, int x, int top, int width, int bottom) {
        s->setGeometry(x, barPixels(top), width, barPixels(bottom) - barPixels(top));
    };
    // The frame runs from 40 to 998, the sky from 45 down to the horizon, and the ground from the
    // horizon to 994. The cursor starts at zero height on the horizon until BarGraph sizes it.
    place(Shape1, 10, 40, 70, 998);
    place(Ccielo, 15, 45, 60, horizon);
    place(Cterra, 15, horizon, 60, horizon + 490);
    place(Ccursore, 32, horizon, 25, horizon);
}

// Lays out the fifteen read-only fields three to a row. The three text fields use 36 pixels and
// the others keep bigField's 52.
void FieraUi::buildFields(QWidget* parent) {
    auto* g = new QGridLayout(parent);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(24);
    // Names can be long: a smaller type for the three texts.
    fmarca = bigField(parent, "fmarca", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Marca drone")), 36);
    fmodello = bigField(parent, "fmodello", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Modello")), 36);
    tipobatteria =
        bigField(parent, "tipobatteria", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tipo batteria")), 36);
    tpesodrone =
        bigField(parent, "tpesodrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso drone [Kgf]")));
    tensionebatteria = bigField(parent, "tensionebatteria",
                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione batteria [V]")));
    fcapacita = bigField(parent, "fcapacita",
                         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Capacità batteria [mAh]")));
    EForzaZ = bigField(parent, "EForzaZ", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza Z [Kgf]")));
    ESpintaZ = bigField(parent, "ESpintaZ", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spinta Z [Kgf]")));
    ESpintaZ1 = bigField(parent, "ESpintaZ1",
                         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "ISK Spinta spec. [gf/W]")));
    Eforzaxy = bigField(parent, "Eforzaxy", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza XY [Kgf]")));
    Eangolo = bigField(parent, "Eangolo", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Angolo ")));
    Fefficienza =
        bigField(parent, "Fefficienza", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Potenza spec.[W/Kgf]")));
    ftensione =
        bigField(parent, "ftensione", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione [Volt]")));
    fcorrente = bigField(parent, "fcorrente", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente [A]")));
    fpotenza = bigField(parent, "fpotenza", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Potenza [Watt]")));
    // The table's order is the display order: identity texts, then battery and weight, thrust,
    // lateral force, and electrical values.
    LabeledEdit* const rows[][3] = {{fmarca, fmodello, tipobatteria},
                                    {tpesodrone, tensionebatteria, fcapacita},
                                    {EForzaZ, ESpintaZ, ESpintaZ1},
                                    {Eforzaxy, Eangolo, Fefficienza},
                                    {ftensione, fcorrente, fpotenza}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            g->addWidget(rows[r][c], r, c);
    // Equal stretch gives the three columns the same width.
    for (int c = 0; c < 3; ++c)
        g->setColumnStretch(c, 1);
}

// The current chart's y axis runs to 40 and the other two run to 1000. Each view gets stretch 1,
// so the three share the panel's height equally.
void FieraUi::buildCharts(QWidget* parent) {
    Panel2 = build::panel(parent, "Panel2");
    Panel2->setFrameShape(QFrame::NoFrame);
    Panel2->setMinimumWidth(420);
    ChartCorrente =
        chart(Panel2, "ChartCorrente", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente [A]")), 40);
    ChartPotenza = chart(
        Panel2, "ChartPotenza",
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Potenza [W] Blu    Potenza specifica [W/kg]  Rosso")),
        1000);
    ChartSpinta = chart(
        Panel2, "ChartSpinta",
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spinta [gr]  blu   Spinta specifica [gr/100W] rosso")),
        1000);
    auto* box = new QVBoxLayout(Panel2);
    box->setContentsMargins(0, 8, 0, 0);
    for (QChartView* v : {ChartCorrente, ChartPotenza, ChartSpinta})
        box->addWidget(v, 1);
}

// Builds the right-click menu and its submenus. Every command of the window is reached from here.
void FieraUi::buildMenu(QDialog* w) {
    PopupMenu1 = build::menu(w, "PopupMenu1", QString());

    // The submenu is created with PopupMenu1 as its parent and then added to it, so it shows as a
    // cascading entry.
    MenuLink = build::menu(PopupMenu1, "MenuLink", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Link")));
    PopupMenu1->addMenu(MenuLink);
    LinkOpenport =
        build::action(MenuLink, "LinkOpenport", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Openport")));
    // Two key sequences per command: a function key and a Ctrl combination.
    LinkOpenport->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(QStringLiteral("Ctrl+O"))});
    LinkData =
        checkable(build::action(MenuLink, "LinkData",
                                Captions::italianOf(QT_TRANSLATE_NOOP3("Skytorq", "Data", "LinkData"))),
                  false);
    LinkData->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(QStringLiteral("Ctrl+D"))});
    LinkPower = checkable(
        build::action(MenuLink, "LinkPower", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Power"))), false);
    LinkPower->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(QStringLiteral("Ctrl+P"))});

    MenuConfig =
        build::menu(PopupMenu1, "MenuConfig", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Config")));
    PopupMenu1->addMenu(MenuConfig);
    // Both data groups start checked, so every field is visible when the window opens.
    ConfigDatiPotenza = checkable(build::action(MenuConfig, "ConfigDatiPotenza",
                                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dati potenza"))),
                                  true);
    ConfigDatiEnergia = checkable(build::action(MenuConfig, "ConfigDatiEnergia",
                                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dati energia"))),
                                  true);
    ConfigAdattaSchermo = build::action(MenuConfig, "ConfigAdattaSchermo",
                                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Adatta schermo")));
    ConfigCambiaImmagine = build::action(MenuConfig, "ConfigCambiaImmagine",
                                         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cambia immagine")));
    ConfigCambiaLogo = build::action(MenuConfig, "ConfigCambiaLogo",
                                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cambia logo")));
    ConfigEsempio =
        build::action(MenuConfig, "ConfigEsempio", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Esempio")));

    Normal = build::action(PopupMenu1, "Normal", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Normal")),
                           QKeySequence(Qt::Key_F3));

    MenuLingua =
        build::menu(PopupMenu1, "MenuLingua", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Lingua")));
    PopupMenu1->addMenu(MenuLingua);
    LinguaItaliano =
        build::action(MenuLingua, "LinguaItaliano", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Italiano")));
    LinguaInglese =
        build::action(MenuLingua, "LinguaInglese", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Inglese")));

    Cancella =
        build::action(PopupMenu1, "Cancella", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cancella")));
    // PausePlay starts checked; a checked PausePlay is what Timer1Timer reads as playing.
    PausePlay = checkable(
        build::action(PopupMenu1, "PausePlay", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Pause/Play"))),
        true);

    MenuMisura =
        build::menu(PopupMenu1, "MenuMisura", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Misura")));
    PopupMenu1->addMenu(MenuMisura);
    MisuraAzzeraForze = build::action(MenuMisura, "MisuraAzzeraForze",
                                      QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azzera forze")));
    MisuraImpostaPeso = build::action(MenuMisura, "MisuraImpostaPeso",
                                      QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Imposta peso")));

    Esci = build::action(PopupMenu1, "Esci", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Esci")));
    Esci->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(QStringLiteral("Ctrl+Q"))});

    // The menu is only shown on a right click; its keys must work while it is closed.
    for (QAction* a : {LinkOpenport, LinkData, LinkPower, Normal, Esci})
        w->addAction(a);
    // With CustomContextMenu, a right click emits customContextMenuRequested with a position in
    // the window's coordinates. popup needs screen coordinates, so the position goes through
    // mapToGlobal.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w, &QWidget::customContextMenuRequested, PopupMenu1,
                     [w, menu = PopupMenu1](const QPoint& pos) { menu->popup(w->mapToGlobal(pos)); });
}
