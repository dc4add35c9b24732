// The summary file of a test record (.skr).

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "storage/record_summary.h"
#include "support/qt_print.h"

namespace {

// A filled bench and its shown values are written to an ini, the text is checked, and then it is
// read back into a fresh Bench and RecordDisplays and compared field by field.
TEST(RecordSummary, RecordFieldsComeBackAndThePasswordNeverTravels) {
    Bench b;
    figures::Form& f = b.form;
    f.Progressivo = "MARIOROSSI201802121530";
    f.tnomcliente = "Mario Rossi";
    f.tmarcadrone = "DJI";
    f.tbatttype = "LiPo";
    f.nvbatt = 3;
    f.tcapbattdrone = "5000";
    f.Rumore = "71";
    f.Rumore1 = "88";
    f.tmisnota = "Nota = con uguale";
    f.passw = "segreta";
    figures::setCellOf(f.BomDrone, 2, 15, "T-Motor");
    figures::setCellOf(f.PerditeDrone1, 5, 5, "0,004");
    b.record.photos[9] = {"lato.jpg", "120"};
    RecordDisplays d;
    d.tpesodrone = "1450";
    d.tmisdata = "12/02/2018";
    d.Autonomia1 = "12:05";
    d.measures[24][2] = "90";
    d.measures[1][0] = "12100";
    IniFile ini;
    recordsummary::write(ini, b, d, "v", Regional::italian());
    const QString text = ini.toText();
    // The password set above must appear nowhere in the written text.
    EXPECT_FALSE(text.contains("segreta"));
    // Sections are written with CR LF line ends. [Measure] comes first, with Progressivo as its
    // first key.
    EXPECT_TRUE(text.startsWith("[Measure]\r\nProgressivo=MARIOROSSI201802121530\r\nOS1="));
    EXPECT_TRUE(text.toUtf8().contains("Rumorosit\xc3\xa0 max=88"));
    // All eight sections are present, in this fixed order, even though only some fields were
    // filled.
    EXPECT_EQ(ini.sectionNames(), (QStringList{"Measure", "Bench", "Interface", "BenchWarning", "Operator",
                                               "Customer", "Drone", "Certificate"}));

    Bench back;
    RecordDisplays shown;
    // The read reports through SummaryRead flags which sections it found. The fields of each found
    // section are written into `back` and `shown`.
    const SummaryRead found = recordsummary::read(IniFile::fromText(text), back, shown);
    EXPECT_TRUE(found.customer && found.drone && found.certificate);
    const figures::Form& g = back.form;
    EXPECT_EQ(g.tnomcliente, "Mario Rossi");
    EXPECT_EQ(g.tmarcadrone, "DJI");
    EXPECT_EQ(g.nvbatt, 3);
    EXPECT_EQ(g.tcapbattdrone, "5000");
    EXPECT_EQ(g.Rumore1, "88");
    EXPECT_EQ(g.tmisnota, "Nota = con uguale");
    EXPECT_EQ(figures::cellOf(g.BomDrone, 2, 15), "T-Motor");
    EXPECT_EQ(figures::cellOf(g.PerditeDrone1, 5, 5), "0,004");
    EXPECT_EQ(back.record.photos[9].name, "lato.jpg");
    EXPECT_EQ(back.record.photos[9].size, "120");
    EXPECT_EQ(shown.tpesodrone, "1450");
    EXPECT_EQ(shown.Autonomia1, "12:05");
    EXPECT_EQ(shown.measures[24][2], "90");
    EXPECT_EQ(shown.measures[1][0], "12100");
    EXPECT_EQ(g.passw, "password"); // the summary's copy of the configuration is not read
}

// A read only touches the fields of the sections present in the text.
TEST(RecordSummary, AMissingSectionChangesNothing) {
    Bench b;
    b.form.tnomcliente = "Cliente A";
    b.form.tmarcadrone = "Marca A";
    b.form.nvbatt = 2;
    RecordDisplays d;
    // Only [Customer] is present, so only its flag is set. The drone name and battery count keep
    // their earlier values rather than being emptied.
    const SummaryRead found =
        recordsummary::read(IniFile::fromText("[Customer]\nCustomerName=Cliente B\n"), b, d);
    EXPECT_TRUE(found.customer);
    EXPECT_FALSE(found.drone);
    EXPECT_EQ(b.form.tnomcliente, "Cliente B");
    EXPECT_EQ(b.form.tmarcadrone, "Marca A");
    EXPECT_EQ(b.form.nvbatt, 2);
    // Cleared first, as a load does: a summary without [Drone] leaves empty drone fields.
    recordsummary::clear(b, d);
    recordsummary::read(IniFile::fromText("[Customer]\nCustomerName=Cliente B\n"), b, d);
    EXPECT_EQ(b.form.tmarcadrone, "");
    EXPECT_EQ(b.form.nvbatt, 0);
    // Text with no section header finds no section, so any() is false.
    EXPECT_FALSE(recordsummary::read(IniFile::fromText("Tabella dati Skytorq\n"), b, d).any());
    // Photo names are base names in the certificate folder, whatever the file says.
    recordsummary::read(IniFile::fromText("[Certificate]\nPic00=../../etc/passwd\nPic01=C:\\foto\\a.jpg\n"
                                          "Pic02=..\n"),
                        b, d);
    // Each PicNN key fills the photo with index NN. "../../etc/passwd" and a Windows path both
    // reduce to their last part, while ".." reduces to an empty name.
    EXPECT_EQ(b.record.photos[0].name, "passwd");
    EXPECT_EQ(b.record.photos[1].name, "a.jpg");
    EXPECT_EQ(b.record.photos[2].name, "");
}

} // namespace
