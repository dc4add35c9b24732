#include "ui/page_grafici.h"

#include <QBoxLayout>
#include <QGridLayout>

void GraficiPageUi::buildGraficiPage(QWidget* page) {
    (void)page;
}
