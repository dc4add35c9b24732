#include "ui/left_column.h"

#include <QBoxLayout>
#include <QGridLayout>

void LeftColumnUi::buildLeftColumn(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    Panel10 = build::panel(page, "Panel10");
    auto* row = new QHBoxLayout(Panel10);
    start = build::button(Panel10, "start", QStringLiteral("Start"));
    endtest1 = build::button(Panel10, "endtest1", QStringLiteral("Pausa"));
    endtest = build::button(Panel10, "endtest", QStringLiteral("End"));
    TestRun = build::panel(Panel10, "TestRun");
    for (QWidget* w : {static_cast<QWidget*>(start), static_cast<QWidget*>(endtest1), static_cast<QWidget*>(endtest),
                       static_cast<QWidget*>(TestRun)})
        row->addWidget(w);
    box->addStretch(1);
    box->addWidget(Panel10);
}
