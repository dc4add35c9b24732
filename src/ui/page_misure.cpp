#include "ui/page_misure.h"

#include <QBoxLayout>
#include <QGridLayout>

void MisurePageUi::buildMisurePage(QWidget* page) {
    (void)page;
}
