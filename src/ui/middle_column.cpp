#include "ui/middle_column.h"

#include <QBoxLayout>
#include <QGridLayout>

void MiddleColumnUi::buildMiddleColumn(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    QStringList ports;
    for (int i = 1; i <= 40; ++i) ports << QStringLiteral("Com%1").arg(i);
    SerialChannel = build::combo(page, "SerialChannel", ports);
    box->addStretch(1);
    box->addWidget(SerialChannel);
}
