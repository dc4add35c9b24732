#include "ui/page_adc.h"

#include <QBoxLayout>
#include <QGridLayout>

void AdcPageUi::buildAdcPage(QWidget* page) {
    auto* box = new QHBoxLayout(page);
    LLINK = build::label(page, "LLINK", QStringLiteral("Link"));
    link1 = build::check(page, "link1", QStringLiteral("Link"), true);
    box->addWidget(LLINK);
    box->addWidget(link1);
    box->addStretch(1);
}
