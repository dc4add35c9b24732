#include "ui/page_grafici.h"

#include <QBoxLayout>
#include <QChart>
#include <QValueAxis>

namespace {

// A chart with its title and a time axis in seconds; the series come with the data.
QChartView* chart(QWidget* parent, const char* name, const QString& title) {
    auto* c = new QChart;
    c->setTitle(title);
    c->legend()->hide();
    c->setMargins(QMargins(4, 2, 4, 2));
    auto* x = new QValueAxis;
    x->setLabelFormat(QStringLiteral("%d"));
    x->setRange(0, 60);
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%g"));
    y->setRange(0, 100);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    auto* v = build::named(new QChartView(c, parent), name);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(200);
    return v;
}

} // namespace

void GraficiPageUi::buildGraficiPage(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(4);
    Chart1 =
        chart(page, "Chart1", QStringLiteral("Blue -> Spinta [gr]  / Red -> Spinta specifica Isk [mN/w]"));
    Chart2 = chart(page, "Chart2", QStringLiteral("Potenza assorbita [W]"));
    Chart3 = chart(page, "Chart3", QStringLiteral("Potenza specifica [W/kg]"));
    for (QChartView* v : {Chart1, Chart2, Chart3})
        box->addWidget(v, 1);
}
