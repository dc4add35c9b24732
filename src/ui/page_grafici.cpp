/*
 * Builds the three charts of the test page and stores, in GraficiPageUi, the series and axes that
 * later code fills with points. The helpers make an axis, a series bound to two axes, and a chart
 * view with a save action in its context menu. buildGraficiPage uses them in that order: views
 * first, then axes, then series, because a series can only be attached to axes that are already on
 * its chart.
 */
#include "ui/page_grafici.h"

#include <QBoxLayout>
#include <QChart>
#include <QPen>

namespace {

// The bottom (time) axis starts at 0 to 60 and any other axis at 0 to 100; these ranges hold until
// other code changes them. Labels use the printf-style format that is passed in.
QValueAxis* axis(QChart* c, Qt::Alignment side, const char* format, const QColor& colour = Qt::black) {
    auto* a = new QValueAxis;
    a->setLabelFormat(QString::fromLatin1(format));
    a->setRange(0, side == Qt::AlignBottom ? 60 : 100);
    a->setLabelsColor(colour);
    c->addAxis(a, side);
    return a;
}

QLineSeries* series(QChart* c, const char* name, const QColor& colour, QValueAxis* x, QValueAxis* y) {
    auto* s = new QLineSeries;
    s->setObjectName(QString::fromLatin1(name));
    s->setPen(QPen(colour, 1.5));
    // The series must be on the chart before attachAxis can link it to that chart's axes.
    c->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
    return s;
}

// A chart with its title; the axes and series are added by the caller.
QChartView* chart(QWidget* parent, const char* name, const QString& title, QAction*& save,
                  const char* saveName) {
    auto* c = new QChart;
    c->setTitle(title);
    // The legend is hidden because the chart title names the colours instead.
    c->legend()->hide();
    c->setMargins(QMargins(4, 2, 4, 2));
    auto* v = build::named(new QChartView(c, parent), name);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(200);
    // The action is owned by the view. With ActionsContextMenu it appears when the chart is
    // right-clicked, and its object name lets other code find it.
    save = new QAction(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Salva immagine")), v);
    save->setObjectName(QString::fromLatin1(saveName));
    v->setContextMenuPolicy(Qt::ActionsContextMenu);
    v->addAction(save);
    return v;
}

} // namespace

void GraficiPageUi::buildGraficiPage(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(4);
    Chart1 = chart(page, "Chart1",
                   QStringLiteral(QT_TRANSLATE_NOOP(
                       "Skytorq", "Blue -> Spinta [gr]  / Red -> Spinta specifica Isk [mN/w]")),
                   SalvaImmagine1, "SalvaImmagine1");
    Chart2 = chart(page, "Chart2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Potenza assorbita [W]")),
                   SalvaImmagine2, "SalvaImmagine2");
    Chart3 = chart(page, "Chart3", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Potenza specifica [W/kg]")),
                   SalvaImmagine3, "SalvaImmagine3");

    // The thrust index is a hundred times smaller than the thrust: it gets its own scale.
    QChart* c1 = Chart1->chart();
    Chart1Seconds = axis(c1, Qt::AlignBottom, "%d");
    // The thrust and index axes take the colours of their series, so each scale can be matched to
    // its line.
    Chart1Thrust = axis(c1, Qt::AlignLeft, "%g", Qt::blue);
    Chart1Index = axis(c1, Qt::AlignRight, "%g", Qt::red);
    thrustSeries = series(c1, "thrust", Qt::blue, Chart1Seconds, Chart1Thrust);
    thrustIndexSeries = series(c1, "thrustIndex", Qt::red, Chart1Seconds, Chart1Index);
    QChart* c2 = Chart2->chart();
    Chart2Seconds = axis(c2, Qt::AlignBottom, "%d");
    Chart2Power = axis(c2, Qt::AlignLeft, "%g");
    powerSeries = series(c2, "power", Qt::blue, Chart2Seconds, Chart2Power);
    QChart* c3 = Chart3->chart();
    Chart3Seconds = axis(c3, Qt::AlignBottom, "%d");
    Chart3Power = axis(c3, Qt::AlignLeft, "%g");
    specificPowerSeries = series(c3, "specificPower", Qt::red, Chart3Seconds, Chart3Power);
    // Stretch 1 on each view splits the page height evenly among the three charts.
    for (QChartView* v : {Chart1, Chart2, Chart3})
        box->addWidget(v, 1);
}
