/*
 * Moves the head's stored parameters both ways. A read only sends the command and logs it. A write
 * first has the parameter image rebuilt, takes rows 1..24 of the form's hex cells and sends the
 * built command. It then shows the checksum in row 25 of the parameter table and logs the command.
 * "Conferma" also rebuilds the image, then returns the type lists to their presets without firing
 * their handlers.
 */
#include "headlink/head_storage.h"

#include <QSignalBlocker>

#include "certificate/figures.h"
#include "common/conversions.h"
#include "common/guard.h"
#include "headlink/head_commands.h"
#include "headlink/head_parameters.h"
#include "ui/captions.h"
#include "ui/main_ui.h"

void HeadStorage::TestaParametriMisure() {
    const Regional regional = s_.clock->regional();
    // Integer fields are read with the regional format, and a conversion message appears as an
    // information box. Decimal fields are read as floats with the same format.
    const figures::Readers read{[&](const QString& text) {
                                    return TxtToInt(text, regional, [this](const QString& m) {
                                        s_.dialogs->message(m, Dialogs::Icon::Information);
                                    });
                                },
                                [&](const QString& text) { return StrToFloat(text, regional); }};
    if (const auto refusal =
            figures::calibrationConstants(bench_.form, read, bench_.measure.constants, regional))
        s_.dialogs->message(messageOf(*refusal), Dialogs::Icon::Warning);
}

void HeadStorage::LeggiTestaClick() {
    // The log book is the calibration's audit trail: it records only what reached the head.
    if (!link_.Tx(HeadCommand::readParameters())) {
        link_.reportNotConnected();
        return;
    }
    shell_.AddLogBook(QStringLiteral("Letto i parametri dalla testa di misura"));
}

void HeadStorage::ScriviTestaClick() {
    // The image is rebuilt before the cells are read, so they match the current form; a false
    // result stops the write.
    if (parameterImageNeeded && !parameterImageNeeded()) return;
    QStringList cells;
    for (int row = 1; row <= 24; ++row)
        cells << bench_.form.paramHex[static_cast<size_t>(row)];
    const auto built = buildParameterWrite(cells);
    if (const auto* error = std::get_if<ParameterWriteError>(&built)) {
        // A word that does not fit the head's layout would corrupt every word after it: refuse.
        shell_.ShowProgress(100, Captions::translated(error->message()), QString(), 3);
        return;
    }
    const ParameterWrite& write = std::get<ParameterWrite>(built);
    const QString command = QString::fromLatin1(write.command);
    // The command is echoed before it is sent, so it appears even when it cannot go out.
    textPages_.Memo1->appendPlainText(QStringLiteral("tx: ") + command);
    if (!link_.Tx(write.command)) {
        link_.reportNotConnected();
        return;
    }
    // Row 25 holds the checksum in hex, in decimal and the word "check", and only after the
    // command went out.
    linkPage_.ParamTesta->setCell(1, 25, hex4(write.checksum));
    linkPage_.ParamTesta->setCell(2, 25, QString::number(write.checksum));
    linkPage_.ParamTesta->setCell(3, 25, QStringLiteral("check"));
    shell_.AddLogBook(QStringLiteral("Salva parametri sulla testa di misura ") + command);
}

void HeadStorage::KConfirmClick() {
    // The entry is logged before the image is rebuilt, so it is written even when a field stops
    // the rebuild.
    shell_.AddLogBook(QStringLiteral("Modifica configurazione"));
    if (parameterImageNeeded && !parameterImageNeeded()) return;
    // The lists return to the stored entries; a reselection is not a choice, so no preset runs.
    const Presets& p = bench_.presets;
    const std::pair<QComboBox*, int> lists[] = {{settings_.TipoCatena, p.PTIPOCATENA},
                                                {settings_.TipoMolla, p.PTIPOMOLLA},
                                                {settings_.TipoTesta, p.PTIPOTESTA},
                                                {settings_.TipoBase, p.PTIPOBASE}};
    for (const auto& [list, index] : lists) {
        const QSignalBlocker quiet(list);
        // A stored index past the end of the list leaves it with no selection.
        list->setCurrentIndex(index < list->count() ? index : -1);
    }
    bench_.form.TipoTesta = p.PTIPOTESTA;
    bench_.formToCycleInputs();
}
