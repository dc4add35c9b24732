#include "ui/page_baricentro.h"

#include <QBoxLayout>
#include <QGridLayout>

void BaricentroPageUi::buildBaricentroPage(QWidget* page) {
    (void)page;
}
