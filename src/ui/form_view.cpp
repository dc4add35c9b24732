/*
 * Binds the fields of a Form to the window's controls, which it finds by object name: line edits,
 * string grids, combo boxes and the parameter grid. Controls that are not found are skipped. Each
 * bound control writes its changes back into the form and calls edited_, except while show() is
 * pushing the form's values into the controls, which the showing_ flag marks. Numeric fields that
 * do not read as a number get a red border or background and a hint, and badNumbers lists all of
 * them with their names.
 */
#include "ui/form_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/conversions.h"
#include "ui/captions.h"
#include "ui/widgets/labeled_edit.h"
#include "ui/widgets/string_grid.h"

using figures::Form;

FormView::FormView(Form& form, QWidget* window, std::function<void()> edited)
    : form_(form), edited_(std::move(edited)) {
    // Maps each control's object name to the Form member it edits.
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
        {"tpesobraccetto", &Form::tpesobraccetto},
        {"LabeledEdit1", &Form::LabeledEdit1},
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
    // The fields the calculations read as numbers; the others are words (names, addresses, notes).
    const auto isNumber = [](const char* name) {
        // The list is static, so it is built only once.
        static const QStringList numbers = {"pesotesta",
                                            "sfilter",
                                            "tcapbattdrone",
                                            "tbattc",
                                            "tResTesta",
                                            "DiaTesta",
                                            "tneliche",
                                            "tdiamin",
                                            "tdiaeliche",
                                            "tframespess",
                                            "ForzaStrainGauge",
                                            "tmaxportata",
                                            "pesobraccetti",
                                            "tpesobraccetto",
                                            "LabeledEdit1",
                                            "LBraccio",
                                            "tRecupero",
                                            "pesotara",
                                            "PesoBanco",
                                            "PesoMolla",
                                            "PesoCatena",
                                            "kmolla",
                                            "RaggioBanco",
                                            "Lmolla",
                                            "lunghezzacatena",
                                            "Tptesta",
                                            "H0",
                                            "H1",
                                            "SpessoreCatena",
                                            "AltezzaMaglia",
                                            "nMaglieCatena",
                                            "DiaMollaExt",
                                            "DiaMollaInt",
                                            "LunghezzaUtile",
                                            "ncu1",
                                            "ncu2",
                                            "tcu1",
                                            "tcu2",
                                            "nvo",
                                            "tvo",
                                            "tpesov1",
                                            "npesov1",
                                            "tpesov2",
                                            "npesov2"};
        return numbers.contains(QLatin1String(name));
    };
    for (const auto& [name, member] : texts) {
        // findChild searches all of the window's descendants for this object name.
        auto* e = window->findChild<LabeledEdit*>(QLatin1String(name));
        if (!e) continue;
        texts_.push_back({e, member, isNumber(name)});
        // The web-service password is never shown.
        if (member == &Form::passw) e->edit()->setEchoMode(QLineEdit::Password);
        // The lambda captures a copy, because later push_back calls can reallocate texts_ and
        // would leave a reference dangling.
        const Text t = texts_.back();
        QObject::connect(e, &LabeledEdit::textChanged, e, [this, t](const QString& text) {
            // mark runs before the showing_ test, so values that show() loads are marked too.
            mark(t);
            // The comparison avoids calling edited_ when the text already matches the form.
            if (showing_ || form_.*t.member == text) return;
            form_.*t.member = text;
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
        // cellChanged passes row first, while StringGrid's cell and setCell take the column first.
        QObject::connect(g, &QTableWidget::cellChanged, g, [this, g, member](int row, int col) {
            if (row < 1 || col < 1) return; // titles are the window's own
            markCell(g, col, row);
            // The cell is coloured even while show() is filling the grid; only the write into the
            // form is skipped.
            if (showing_) return;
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
        // The combo's index is stored as it is, as the form's int.
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, member](int index) {
            if (showing_ || form_.*member == index) return;
            form_.*member = index;
            if (edited_) edited_();
        });
    }
    param_ = window->findChild<StringGrid*>(QStringLiteral("ParamTesta"));
    if (param_)
        QObject::connect(param_, &QTableWidget::cellChanged, param_, [this](int row, int col) {
            // Only column 1 of rows 1 to 24 is kept, in paramHex under the same row number.
            if (showing_ || col != 1 || row < 1 || row > 24) return;
            form_.paramHex[static_cast<size_t>(row)] = param_->cell(1, row);
        });
}

// Copies the form into every bound control with showing_ set, so the change handlers do not write
// the same values straight back into the form.
void FormView::show() {
    // Other listeners of the controls (the type lists' presets, the captions) still hear the change;
    // only this view's own echo into the form is skipped.
    showing_ = true;
    for (const Text& t : texts_)
        if (t.edit->text() != form_.*t.member) t.edit->setText(form_.*t.member);
    for (const Grid& g : grids_) {
        const figures::GridTexts& cells = form_.*g.member;
        // Only names the form actually has replace the window's row titles.
        for (int row = 1; row < g.grid->rowCount(); ++row)
            if (const QString name = figures::cellOf(cells, 0, row); !name.isEmpty())
                g.grid->setCell(0, row, Captions::translated(name)); // the names are kept in Italian
        // Every value cell is written, including empty ones, so cells left over from a previous
        // form are cleared.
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

namespace {
// TxtToFloat throws ConversionError when it cannot read the text; the number itself is discarded.
bool readsAsNumber(const QString& text) {
    try {
        TxtToFloat(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

// Translated at each call, so the hint is in the current language.
QString hint() {
    return QCoreApplication::translate("Skytorq", "Qui va un numero, per esempio 12 o 12,5");
}
} // namespace

// Marking every text field again re-sets its tooltip in the new language. Grid cells that carry a
// tooltip are the ones marked bad, and they get the new hint.
void FormView::languageChanged() {
    for (const Text& t : texts_)
        mark(t);
    for (const Grid& g : grids_)
        for (int row = 1; row < g.grid->rowCount(); ++row)
            for (int col = 1; col < g.grid->colCount(); ++col)
                if (QTableWidgetItem* item = g.grid->item(row, col); item && !item->toolTip().isEmpty())
                    item->setToolTip(hint());
}

// A field that is not numeric is never marked bad, so its red border and hint are cleared.
void FormView::mark(const Text& t) const {
    const bool bad = t.number && !readsAsNumber(t.edit->text());
    QLineEdit* e = t.edit->edit();
    const QString sheet = bad ? QStringLiteral("QLineEdit { border: 2px solid #d01010; }") : QString();
    // Comparing first avoids restyling the edit when nothing changes.
    if (e->styleSheet() != sheet) e->setStyleSheet(sheet);
    e->setToolTip(bad ? hint() : QString());
}

// Title cells are never numeric. PerditeDrone1 checks only columns 2 to 4, PerditeDrone columns 1
// to 4 (so column 5 is free text there), and every other grid checks all its value columns.
bool FormView::numericCell(const StringGrid* grid, int col, int row) const {
    if (row < 1 || col < 1) return false;
    const QString name = grid->objectName();
    // The connectors' model column is a word, and so is the wiring grids' result column's title.
    if (name == QLatin1String("PerditeDrone1")) return col >= 2 && col <= 4;
    if (name == QLatin1String("PerditeDrone")) return col <= 4;
    return true;
}

void FormView::markCell(StringGrid* grid, int col, int row) const {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) return;
    const bool bad = numericCell(grid, col, row) && !readsAsNumber(item->text());
    const QBrush wanted = bad ? QBrush(QColor(0xf4, 0xb0, 0xb0)) : QBrush();
    // The brush is compared first, so a cell whose colour is already right is not touched.
    if (item->background() != wanted) {
        const QSignalBlocker quiet(grid); // a colour is not an edit
        item->setBackground(wanted);
        item->setToolTip(bad ? hint() : QString());
    }
}

// Reads the controls' current texts, not the form. Each bad value gives a line such as "label:
// 'abc' non è un numero", and a grid cell is named by its row title and column title.
QStringList FormView::badNumbers() const {
    QStringList bad;
    const QString notNumber = QCoreApplication::translate("Skytorq", "%1: '%2' non è un numero");
    for (const Text& t : texts_)
        if (t.number && !readsAsNumber(t.edit->text()))
            bad << notNumber.arg(t.edit->labelText().trimmed(), t.edit->text());
    for (const Grid& g : grids_)
        for (int row = 1; row < g.grid->rowCount(); ++row)
            for (int col = 1; col < g.grid->colCount(); ++col) {
                const QString text = g.grid->cell(col, row);
                if (!numericCell(g.grid, col, row) || readsAsNumber(text)) continue;
                // A cell is named by its grid's row and column titles.
                const QString where = QStringLiteral("%1 %2").arg(g.grid->cell(0, row), g.grid->cell(col, 0));
                bad << notNumber.arg(where.trimmed(), text);
            }
    return bad;
}
