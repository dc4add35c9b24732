#include "measure/presets_handler.h"

#include <QComboBox>
#include <QLineEdit>

#include "bench/geometry_presets.h"
#include "common/conversions.h"
#include "ui/page_adc.h"
#include "ui/page_settings.h"
#include "ui/widgets/labeled_edit.h"

namespace {
// "Base 3 metro" has no preset: its geometry is the operator's to measure.
constexpr int kBaseWithoutPreset = 2;
const char* const kToEnterSheet = "QLabel { color: #b05000; font-weight: bold; }";
} // namespace

void GeometryPresets::attach() {
    for (const QString& name : presets::fieldsOf(presets::List::Base)) {
        auto* e = settings_.GruppoConfigurazioneBanco->findChild<LabeledEdit*>(name);
        if (!e) continue;
        // Typed by the operator: entered.
        QObject::connect(e->edit(), &QLineEdit::textEdited, e, [this, name] {
            QStringList rest = toEnter_;
            rest.removeAll(name);
            markToEnter(rest);
        });
    }
}

void GeometryPresets::TipoBaseChange(int index) {
    bench_.presets.PTIPOBASE = index;
    if (presets::apply(presets::List::Base, index, bench_.form)) {
        markToEnter({});
        if (formChanged) formChanged();
    } else if (index == kBaseWithoutPreset) {
        markToEnter(presets::fieldsOf(presets::List::Base));
    }
}

void GeometryPresets::TipoMollaChange(int index) {
    bench_.presets.PTIPOMOLLA = index;
    if (presets::apply(presets::List::Molla, index, bench_.form) && formChanged) formChanged();
}

void GeometryPresets::TipoCatenaChange(int index) {
    bench_.presets.PTIPOCATENA = index;
    if (presets::apply(presets::List::Catena, index, bench_.form) && formChanged) formChanged();
}

void GeometryPresets::TipoTestaChange(int index) {
    bench_.presets.PTIPOTESTA = index;
    bench_.form.TipoTesta = index;
    if (formChanged) formChanged();
}

void GeometryPresets::pesotestaChange(const QString& text) {
    // Half typed, or not in the form the cycle reads: the head weight stays the last good one.
    const Regional regional = s_.clock->regional();
    if (text.trimmed().isEmpty() || !parseDecimal(text, regional.decimal, regional.thousands)) return;
    measure::Zeroing& z = bench_.measure.zeroing;
    z.VTESTA = TxtToInt(text, regional,
                        [this](const QString& m) { s_.dialogs->message(m, Dialogs::Icon::Information); });
    z.VTARA = 0;
    bench_.form.pesotara = QStringLiteral("0");
    adc_.Ttara->setText(bench_.form.pesotara);
    // Typing runs this before the form hears of the edit: the form takes the text first, so
    // showing it does not put the previous text back under the cursor.
    bench_.form.pesotesta = text;
    bench_.form.Tptesta = text;
    if (formChanged) formChanged();
}

void GeometryPresets::markToEnter(const QStringList& names) {
    toEnter_ = names;
    for (const QString& name : presets::fieldsOf(presets::List::Base)) {
        auto* e = settings_.GruppoConfigurazioneBanco->findChild<LabeledEdit*>(name);
        if (!e) continue;
        const bool mark = names.contains(name);
        e->setStyleSheet(mark ? QString::fromLatin1(kToEnterSheet) : QString());
        e->setToolTip(mark ? tr("Da inserire per questa base") : QString());
    }
}
