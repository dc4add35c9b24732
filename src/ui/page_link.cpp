#include "ui/page_link.h"

#include <QBoxLayout>
#include <QGridLayout>

void LinkPageUi::buildLinkPage(QWidget* page) {
    (void)page;
}
