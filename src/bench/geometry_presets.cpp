/*
 * Holds three fixed tables of standard geometry. Each table pairs field names with pointers to the
 * form's string members and lists rows whose entries line up with those fields by position. apply
 * copies one row into the form through the member pointers, and fieldsOf lists the same names for
 * the page.
 */
#include "bench/geometry_presets.h"

#include <array>
#include <vector>

namespace presets {

namespace {

using figures::Form;
using Member = QString Form::*;

// Every row must hold at least as many entries as there are fields, since apply indexes the row by
// field position without a check.
struct Table {
    std::vector<std::pair<const char*, Member>> fields;
    std::vector<std::vector<const char*>> rows;
};

const Table& tableOf(List list) {
    static const Table base{{{"H0", &Form::H0},
                             {"H1", &Form::H1},
                             {"PesoBanco", &Form::PesoBanco},
                             {"RaggioBanco", &Form::RaggioBanco}},
                            {{"1085", "375", "22909", "518"}, {"1123", "375", "29266", "955"}}};
    static const Table catena{{{"SpessoreCatena", &Form::SpessoreCatena},
                               {"nMaglieCatena", &Form::nMaglieCatena},
                               {"AltezzaMaglia", &Form::AltezzaMaglia},
                               {"lunghezzacatena", &Form::lunghezzacatena},
                               {"PesoCatena", &Form::PesoCatena}},
                              {{"3.0", "5", "26", "145", "30"}, {"4.6", "20", "30.0", "500", "213"}}};
    static const Table molla{{{"DiaMollaExt", &Form::DiaMollaExt},
                              {"DiaMollaInt", &Form::DiaMollaInt},
                              {"Lmolla", &Form::Lmolla},
                              {"kmolla", &Form::kmolla},
                              {"LunghezzaUtile", &Form::LunghezzaUtile},
                              {"tcodicemolla", &Form::tcodicemolla},
                              {"PesoMolla", &Form::PesoMolla}},
                             {{"12.5", "8.5", "62", "100", "29.0", "Qusan BA-20389", "12"},
                              {"14.4", "9.8", "75", "2000", "37.5", "", "26"},
                              {"15.9", "9.6", "85", "4000", "46.2", "709784", "38"}}};
    // Molla, and any value outside the switch, falls through to the spring table.
    switch (list) {
    case List::Base:
        return base;
    case List::Catena:
        return catena;
    case List::Molla:
        break;
    }
    return molla;
}

} // namespace

bool apply(List list, int index, Form& form) {
    const Table& t = tableOf(list);
    // Base and Catena have two rows and Molla three, so a Base index of 2, or any negative index,
    // writes nothing.
    if (index < 0 || index >= static_cast<int>(t.rows.size())) return false;
    const auto& row = t.rows[static_cast<size_t>(index)];
    for (size_t i = 0; i < t.fields.size(); ++i)
        form.*(t.fields[i].second) = QString::fromUtf8(row[i]);
    return true;
}

QStringList fieldsOf(List list) {
    QStringList names;
    for (const auto& f : tableOf(list).fields)
        names << QLatin1String(f.first);
    return names;
}

} // namespace presets
