#pragma once
// "Certif.misure": the measurement history with the test's date, time, noise, endurance and note.
#include <QLineEdit>
#include <QTableView>

#include "testrun/history_model.h"
#include "ui/widgets/build.h"

struct MisurePageUi {
    QTableView* Gstorico = nullptr;
    HistoryModel* GstoricoModel = nullptr; // the rows shown by Gstorico

    Panel* Panel9 = nullptr;
    LabeledEdit *tmisdata = nullptr, *tmisora = nullptr, *Autonomia1 = nullptr, *Rumore = nullptr,
                *Rumore1 = nullptr, *tmisnota = nullptr;
    QLineEdit* tperditaframe1 = nullptr;
    QLabel *UMN40 = nullptr, *UMN41 = nullptr; // "db" after the two noise fields
    QPushButton* Button1 = nullptr;

    void buildMisurePage(QWidget* page);
};
