// The preset rows of the bench's standard bases, chains and springs.

#include <gtest/gtest.h>

#include "bench/geometry_presets.h"

using presets::List;

// Applying a row writes that row's own fields and leaves every other field as it was, including
// the fields of the other lists.
TEST(GeometryPresets, ARowFillsItsFieldsAndOnlyThem) {
    figures::Form f;
    const figures::Form before = f;
    ASSERT_TRUE(presets::apply(List::Base, 1, f));
    EXPECT_EQ(QStringList({f.H0, f.H1, f.PesoBanco, f.RaggioBanco}),
              QStringList({"1123", "375", "29266", "955"}));
    EXPECT_EQ(f.kmolla, before.kmolla);
    EXPECT_EQ(f.lunghezzacatena, before.lunghezzacatena);

    ASSERT_TRUE(presets::apply(List::Catena, 0, f));
    EXPECT_EQ(
        QStringList({f.SpessoreCatena, f.nMaglieCatena, f.AltezzaMaglia, f.lunghezzacatena, f.PesoCatena}),
        QStringList({"3.0", "5", "26", "145", "30"}));

    // The value set beforehand shows that the row overwrites it, even when the row's text is
    // empty.
    f.tcodicemolla = "old";
    ASSERT_TRUE(presets::apply(List::Molla, 1, f));
    EXPECT_EQ(QStringList({f.DiaMollaExt, f.DiaMollaInt, f.Lmolla, f.kmolla, f.LunghezzaUtile, f.tcodicemolla,
                           f.PesoMolla}),
              QStringList({"14.4", "9.8", "75", "2000", "37.5", "", "26"}))
        << "the medium spring has no material code: the old one goes";
}

// Indexes past the end and negative indexes return false and leave each checked field equal to a
// fresh form's.
TEST(GeometryPresets, AnIndexWithoutARowWritesNothing) {
    const struct {
        List list;
        int index;
    } cases[] = {{List::Base, 2}, {List::Base, -1}, {List::Catena, 2}, {List::Molla, 3}, {List::Molla, -1}};
    for (const auto& c : cases) {
        figures::Form f;
        EXPECT_FALSE(presets::apply(c.list, c.index, f)) << c.index;
        EXPECT_EQ(f.H0, figures::Form().H0);
        EXPECT_EQ(f.kmolla, figures::Form().kmolla);
        EXPECT_EQ(f.PesoCatena, figures::Form().PesoCatena);
    }
    // fieldsOf names the four base fields that the first test reads after applying a base row.
    EXPECT_EQ(presets::fieldsOf(List::Base), QStringList({"H0", "H1", "PesoBanco", "RaggioBanco"}));
}
