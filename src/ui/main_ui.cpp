/*
 * Builds the main window: a scroll area whose content holds two fixed-width columns and a tab
 * widget taking the remaining width, then ten pages, the status bar, the overlays and four timers.
 * Each page's own builder fills it; five of them get an inner scroll area from scrolled(), the
 * rest are filled directly. setPageVisible shows or hides one tab, found by its page.
 */
#include "ui/main_ui.h"

#include <QBoxLayout>

namespace {
QWidget* addPage(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget;
    // The object name also names the page's scroll area and body, e.g. "TabSheet5Scroll" and
    // "TabSheet5Body".
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

// A page taller than the space left to it scrolls within itself, so that the live columns beside
// it never move; its blocks are laid in the returned body.
QWidget* scrolled(QWidget* page) {
    // The page's layout holds only the scroll area, with no margins, so the area fills the page.
    auto* frame = new QVBoxLayout(page);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(page);
    area->setObjectName(page->objectName() + QLatin1String("Scroll"));
    // The body is resized to the area's width, and a vertical scroll bar appears only when the
    // body's minimum height exceeds the page's height.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setObjectName(page->objectName() + QLatin1String("Body"));
    area->setWidget(body);
    frame->addWidget(area);
    return body;
}
} // namespace

void MainUi::build(QMainWindow* w) {
    w->setObjectName(QStringLiteral("FSkytorq"));
    w->setWindowTitle(QStringLiteral("Skytorq"));
    buildMenus(w);

    scroll = build::named(new QScrollArea(w), "ScrollBox");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    content = build::named(new QWidget, "content");
    // No minimum of its own: the columns' and pages' minimums decide when the window must scroll.
    scroll->setWidget(content);
    w->setCentralWidget(scroll);

    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(6);
    auto* left = build::named(new QWidget(content), "LeftColumn");
    // The columns have fixed widths (310 and 440 px); the tab widget's stretch of 1 makes it the
    // only part that grows with the window.
    left->setFixedWidth(310);
    auto* middle = build::named(new QWidget(content), "MiddleColumn");
    middle->setFixedWidth(440);
    columns->addWidget(left);
    columns->addWidget(middle);
    buildLeftColumn(left);
    buildMiddleColumn(middle);

    PageControl1 = build::named(new QTabWidget(content), "PageControl1");
    columns->addWidget(PageControl1, 1);
    // Tabs appear in the order of these addPage calls, not the order of the pages' builders.
    TabSheet6 =
        addPage(PageControl1, "TabSheet6", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Baricentro")));
    TabSheet5 =
        addPage(PageControl1, "TabSheet5", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Certif.dati")));
    TabSheet4 =
        addPage(PageControl1, "TabSheet4", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Certif.misure")));
    TabSheet7 = addPage(PageControl1, "TabSheet7", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Grafici")));
    TabSetting =
        addPage(PageControl1, "TabSetting", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Impostazioni")));
    TabSheet2 = addPage(PageControl1, "TabSheet2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "ADC")));
    TabSheet9 = addPage(PageControl1, "TabSheet9", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Link")));
    text1 = addPage(PageControl1, "text1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Text")));
    TabSheet3 = addPage(PageControl1, "TabSheet3", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "LogBook")));
    TabSheet1 =
        addPage(PageControl1, "TabSheet1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Calibrazione")));
    buildBaricentroPage(TabSheet6);
    buildDatiPage(scrolled(TabSheet5));
    buildMisurePage(TabSheet4);
    buildGraficiPage(TabSheet7);
    buildSettingsPage(scrolled(TabSetting));
    buildAdcPage(scrolled(TabSheet2));
    buildLinkPage(scrolled(TabSheet9));
    buildTextPage(text1);
    buildLogBookPage(TabSheet3);
    buildCalibrazionePage(scrolled(TabSheet1));

    StatusBar1 = build::named(new StatusBar({100, 400, 450, 50}, w), "StatusBar1");
    w->setStatusBar(StatusBar1);
    // Panel 0 of the status bar starts with just the port caption.
    StatusBar1->setPanelText(0, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Com:")));

    buildOverlays(w);

    Timer1 = build::timer(w, "Timer1", 1000, false);
    // Reception: bytes are read as the port announces them; the timer reads from ports that cannot.
    Timer2 = build::timer(w, "Timer2", kPollMs, true);
    Timer3 = build::timer(w, "Timer3", 1000, true);
    Timer4 = build::timer(w, "Timer4", 1000, true);
}

void PagesUi::setPageVisible(QWidget* page, bool visible) const {
    // The tab is found by its page, so callers need no tab index.
    PageControl1->setTabVisible(PageControl1->indexOf(page), visible);
}
