#include "ui/page_calibrazione.h"

#include <QBoxLayout>
#include <QGridLayout>

void CalibrazionePageUi::buildCalibrazionePage(QWidget* page) {
    (void)page;
}
