// Record and photo names: plain file names inside the certificate folder.

#include <gtest/gtest.h>

#include "storage/record_names.h"
#include "support/qt_print.h"

namespace {

// Each case pairs a typed record name with whether it is accepted. Refused names include empty or
// blank names, a leading space or dot, either slash, a drive colon, wildcards, a TAB, a pipe,
// angle brackets, quotes, and a dot inside the name as in "Test 1.5kg".
TEST(RecordNames, OnlyPlainNamesNameARecord) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"Prova 1", true},     {"DJI_Mavic-2 (rotore)", true},
        {"Qualità", true},     {"", false},
        {"   ", false},        {"../Prova", false},
        {"..", false},         {".nascosto", false},
        {"a/b", false},        {"a\\b", false},
        {"Test 1.5kg", false}, {"C:prova", false},
        {"pro*va", false},     {"pro?va", false},
        {"a\tb", false},       {" Prova", false},
        {"Prova|1", false},    {"<Prova>", false},
        {"\"Prova\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = recordnames::recordNameRefusal(QString::fromUtf8(c.name));
        // A name counts as accepted exactly when no refusal comes back. Any refusal must carry a
        // non-empty text for the user.
        EXPECT_EQ(!refusal.has_value(), c.ok);
        if (refusal) {
            EXPECT_FALSE(refusal->text.isEmpty());
        }
    }
}

// Only the last extension is dropped, in either letter case: "Prova.skr.skr" names "Prova.skr" and
// "a.b.skr" names "a.b". A path with no extension names its base name. Both slash styles separate
// folders.
TEST(RecordNames, APickNamesTheRecordOfItsFile) {
    const struct {
        const char* path;
        const char* record;
    } cases[] = {
        {"/c/certificati/Test 1.5kg.skr", "Test 1.5kg"},
        {"/c/Prova.SKT", "Prova"},
        {"C:\\cert\\Prova.skr", "Prova"},
        {"/c/Prova", "Prova"},
        {"/c/a.b.skr", "a.b"},
        {"/c/Prova.skr.skr", "Prova.skr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordnames::recordOfPick(QString::fromUtf8(c.path)), QString::fromUtf8(c.record))
            << c.path;
}

TEST(RecordNames, PhotoNamesAreBaseNames) {
    EXPECT_EQ(recordnames::photoName("/home/u/foto/drone.jpg"), "drone.jpg");
    EXPECT_EQ(recordnames::photoName("C:\\foto\\drone.jpg"), "drone.jpg");
    // Folder parts, ".." among them, are dropped. A base name that is "..", hidden, or empty gives
    // an empty string instead of a name.
    EXPECT_EQ(recordnames::photoName("../../drone.jpg"), "drone.jpg");
    EXPECT_EQ(recordnames::photoName("/foto/.."), "");
    EXPECT_EQ(recordnames::photoName("/foto/.nascosta.jpg"), "");
    EXPECT_EQ(recordnames::photoName("/foto/"), "");
    const QStringList taken = {"drone.jpg", "drone_2.jpg"};
    // With "drone.jpg" and "drone_2.jpg" taken, counting goes on to the first free suffix, placed
    // before the extension: "drone_3.jpg".
    EXPECT_EQ(recordnames::freeName("drone.jpg", [&](const QString& n) { return taken.contains(n); }),
              "drone_3.jpg");
}

} // namespace
