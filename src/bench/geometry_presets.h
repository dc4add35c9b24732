#pragma once
// The standard bases, chains and springs of the bench: choosing one in its list writes its
// values into the geometry fields of the form, which the operator may then edit.

#include <QString>
#include <QStringList>

#include "certificate/figures.h"

namespace presets {

enum class List { Base, Catena, Molla };

// Writes the row `index` of the list's table into the form. False (nothing written) for an index
// without a row: "Base 3 metro" has none, and -1 is no choice at all.
bool apply(List list, int index, figures::Form& form);

// The fields a list fills, by their control names, in the order of the page.
QStringList fieldsOf(List list);

} // namespace presets
