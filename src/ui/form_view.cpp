#include "ui/form_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/widgets/labeled_edit.h"
#include "ui/widgets/string_grid.h"

using figures::Form;

FormView::FormView(Form& form, QWidget* window, std::function<void()> edited)
    : form_(form), edited_(std::move(edited)) {
    const std::pair<const char*, QString Form::*> texts[] = {
        {"pesotesta", &Form::pesotesta},
        {"sfilter", &Form::sfilter},
        {"tcapbattdrone", &Form::tcapbattdrone},
        {"tbattc", &Form::tbattc},
        {"tResTesta", &Form::tResTesta},
        {"tnomecertificatore", &Form::tnomecertificatore},
        {"Ttelefonocertificatore", &Form::Ttelefonocertificatore},
        {"TMailCertificatore", &Form::TMailCertificatore},
        {"toperatore", &Form::toperatore},
        {"DiaTesta", &Form::DiaTesta},
        {"tneliche", &Form::tneliche},
        {"tdiamin", &Form::tdiamin},
        {"tdiaeliche", &Form::tdiaeliche},
        {"tframespess", &Form::tframespess},
        {"ForzaStrainGauge", &Form::ForzaStrainGauge},
        {"tmaxportata", &Form::tmaxportata},
        {"pesobraccetti", &Form::pesobraccetti},
        {"LBraccio", &Form::LBraccio},
        {"tRecupero", &Form::tRecupero},
        {"pesotara", &Form::pesotara},
        {"PesoBanco", &Form::PesoBanco},
        {"PesoMolla", &Form::PesoMolla},
        {"PesoCatena", &Form::PesoCatena},
        {"kmolla", &Form::kmolla},
        {"RaggioBanco", &Form::RaggioBanco},
        {"Lmolla", &Form::Lmolla},
        {"lunghezzacatena", &Form::lunghezzacatena},
        {"Tptesta", &Form::Tptesta},
        {"indirizzoip", &Form::indirizzoip},
        {"porta", &Form::porta},
        {"H0", &Form::H0},
        {"H1", &Form::H1},
        {"SpessoreCatena", &Form::SpessoreCatena},
        {"AltezzaMaglia", &Form::AltezzaMaglia},
        {"nMaglieCatena", &Form::nMaglieCatena},
        {"Serialetesta", &Form::Serialetesta},
        {"versionefw", &Form::versionefw},
        {"datafw", &Form::datafw},
        {"DiaMollaExt", &Form::DiaMollaExt},
        {"DiaMollaInt", &Form::DiaMollaInt},
        {"tcodicemolla", &Form::tcodicemolla},
        {"LunghezzaUtile", &Form::LunghezzaUtile},
        {"ncu1", &Form::ncu1},
        {"ncu2", &Form::ncu2},
        {"tcu1", &Form::tcu1},
        {"tcu2", &Form::tcu2},
        {"nvo", &Form::nvo},
        {"tvo", &Form::tvo},
        {"tpesov1", &Form::tpesov1},
        {"npesov1", &Form::npesov1},
        {"tpesov2", &Form::tpesov2},
        {"npesov2", &Form::npesov2},
        {"Tindirizzocertificatore", &Form::Tindirizzocertificatore},
        {"tcapcertificatore", &Form::tcapcertificatore},
        {"tlogo", &Form::tlogo},
        {"timmaginefiera", &Form::timmaginefiera},
        {"User", &Form::User},
        {"passw", &Form::passw},
        {"Progressivo", &Form::Progressivo},
        {"NomeFileCertificato", &Form::NomeFileCertificato},
        {"PathFilesCertificati", &Form::PathFilesCertificati},
        {"tnomcliente", &Form::tnomcliente},
        {"tindcliente", &Form::tindcliente},
        {"ttelcliente", &Form::ttelcliente},
        {"tmailcliente", &Form::tmailcliente},
        {"tcapcliente", &Form::tcapcliente},
        {"tmarcadrone", &Form::tmarcadrone},
        {"tmodellodrone", &Form::tmodellodrone},
        {"tseriale", &Form::tseriale},
        {"tframedia", &Form::tframedia},
        {"tbatttype", &Form::tbatttype},
        {"tbattcmax", &Form::tbattcmax},
        {"batteryweight", &Form::batteryweight},
        {"tmisnota", &Form::tmisnota},
        {"Rumore", &Form::Rumore},
        {"Rumore1", &Form::Rumore1},
    };
    for (const auto& [name, member] : texts) {
        auto* e = window->findChild<LabeledEdit*>(QLatin1String(name));
        if (!e) continue;
        texts_.push_back({e, member});
        // The web-service password is never shown.
        if (member == &Form::passw) e->edit()->setEchoMode(QLineEdit::Password);
        QObject::connect(e, &LabeledEdit::textChanged, e, [this, member](const QString& text) {
            if (showing_ || form_.*member == text) return;
            form_.*member = text;
            if (edited_) edited_();
        });
    }
    const std::pair<const char*, figures::GridTexts Form::*> grids[] = {
        {"ALLARMPAR", &Form::ALLARMPAR},         {"PerditeDrone", &Form::PerditeDrone},
        {"PerditeDrone1", &Form::PerditeDrone1}, {"TCalibrazione", &Form::TCalibrazione},
        {"BomDrone", &Form::BomDrone},
    };
    for (const auto& [name, member] : grids) {
        auto* g = window->findChild<StringGrid*>(QLatin1String(name));
        if (!g) continue;
        grids_.push_back({g, member});
        // The row names of column 0 are the window's own until a file brings others; files keep them.
        for (int row = 1; row < g->rowCount(); ++row)
            if (figures::cellOf(form_.*member, 0, row).isEmpty())
                figures::setCellOf(form_.*member, 0, row, g->cell(0, row));
        QObject::connect(g, &QTableWidget::cellChanged, g, [this, g, member](int row, int col) {
            if (showing_ || row < 1 || col < 1) return; // titles are the window's own
            const QString text = g->cell(col, row);
            if (figures::cellOf(form_.*member, col, row) == text) return;
            figures::setCellOf(form_.*member, col, row, text);
            if (edited_) edited_();
        });
    }
    const std::pair<const char*, int Form::*> choices[] = {
        {"nvbatt", &Form::nvbatt},
        {"TipoTesta", &Form::TipoTesta},
    };
    for (const auto& [name, member] : choices) {
        auto* c = window->findChild<QComboBox*>(QLatin1String(name));
        if (!c) continue;
        choices_.push_back({c, member});
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, member](int index) {
            if (showing_ || form_.*member == index) return;
            form_.*member = index;
            if (edited_) edited_();
        });
    }
    param_ = window->findChild<StringGrid*>(QStringLiteral("ParamTesta"));
    if (param_)
        QObject::connect(param_, &QTableWidget::cellChanged, param_, [this](int row, int col) {
            if (showing_ || col != 1 || row < 1 || row > 24) return;
            form_.paramHex[static_cast<size_t>(row)] = param_->cell(1, row);
        });
}

void FormView::show() {
    // Other listeners of the controls (the type lists' presets, the captions) still hear the change;
    // only this view's own echo into the form is skipped.
    showing_ = true;
    for (const Text& t : texts_)
        if (t.edit->text() != form_.*t.member) t.edit->setText(form_.*t.member);
    for (const Grid& g : grids_) {
        const figures::GridTexts& cells = form_.*g.member;
        for (int row = 1; row < g.grid->rowCount(); ++row)
            if (const QString name = figures::cellOf(cells, 0, row); !name.isEmpty())
                g.grid->setCell(0, row, name);
        for (int col = 1; col < g.grid->colCount(); ++col)
            for (int row = 1; row < g.grid->rowCount(); ++row)
                g.grid->setCell(col, row, figures::cellOf(cells, col, row));
    }
    for (const Choice& c : choices_)
        if (c.combo->currentIndex() != form_.*c.member) c.combo->setCurrentIndex(form_.*c.member);
    if (param_)
        for (int row = 1; row <= 24; ++row)
            param_->setCell(1, row, form_.paramHex[static_cast<size_t>(row)]);
    showing_ = false;
}
