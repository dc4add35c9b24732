/*
 * Checks how port names such as COM7 map to serial devices. A name is first looked up as a link in
 * a per-user folder, either a symbolic link or a text file naming the device. Failing that, the
 * name picks from an ordered list of the machine's own devices, with USB adapters listed first by
 * their by-id link names. The link folder lies under XDG_RUNTIME_DIR or falls back to a folder
 * under /tmp, and it is followed only when its ownership and permissions pass
 * portLinkFolderProblem.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "headlink/port_names.h"
#include "support/qt_print.h"

namespace {

TEST(PortNames, OnlyCom1ToCom40AreNames) {
    struct Case {
        const char* name;
        int number; // 0: not a port name
    };
    // Only upper-case "COM" followed by 1 to 40 with no leading zero, sign or whitespace is a
    // name, so "COM07", "COM 3" and "COM41" all come back empty.
    const Case cases[] = {{"COM1", 1},  {"COM7", 7},   {"COM40", 40}, {"COM0", 0},  {"COM41", 0},
                          {"COM", 0},   {"com3", 0},   {"COM07", 0},  {"COM 3", 0}, {"COM3 ", 0},
                          {"COM-1", 0}, {"COM100", 0}, {"LPT1", 0},   {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto n = comPortNumber(QString::fromLatin1(c.name));
        EXPECT_EQ(n.value_or(0), c.number);
    }
}

// Each test gets a fresh temporary folder that stands in for the link folder, and helpers create
// links and files inside it.
class PortLinks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void link(const QString& name, const QString& target) const {
        ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), path(name).toLocal8Bit().constData()), 0);
    }
    void file(const QString& name, const QByteArray& content) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The device list is captured by value, so the enumerator returns the same list on every call
    // however often resolvePortName asks.
    PortDirectory directory(QStringList devices = {}) const {
        return {dir.path(), [devices] { return devices; }};
    }
    QTemporaryDir dir;
};

TEST_F(PortLinks, LinkDecidesBeforeTheMachinesPorts) {
    link(QStringLiteral("COM7"), QStringLiteral("/dev/pts/42"));
    file(QStringLiteral("COM8"), "/dev/ttyUSB3\n");
    link(QStringLiteral("COM9"), QStringLiteral("/nonexistent/device")); // dangling: still the link's word
    // With no link present, COMn picks the n-th enumerated device: COM1 gets /dev/ttyUSB0, COM2
    // gets /dev/ttyS0, and COM3 lies past the two-entry list so it gets nothing.
    const PortDirectory d = directory({QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS0")});
    struct Case {
        const char* name;
        const char* device; // nullptr: no device
    };
    // A link's answer wins even when it dangles: COM9 yields its target verbatim, and COM8's file
    // content is returned without its trailing newline.
    const Case cases[] = {
        {"COM7", "/dev/pts/42"},  {"COM8", "/dev/ttyUSB3"}, {"COM9", "/nonexistent/device"},
        {"COM1", "/dev/ttyUSB0"}, {"COM2", "/dev/ttyS0"},   {"COM3", nullptr},
        {"COM41", nullptr},       {"COM0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto device = resolvePortName(QString::fromLatin1(c.name), d);
        if (c.device) {
            EXPECT_EQ(device, QString::fromLatin1(c.device));
        } else {
            // The streamed message is only built when the expectation fails, that is when the
            // optional holds a value, so dereferencing it here is sound.
            EXPECT_FALSE(device) << device->toStdString();
        }
    }
}

TEST_F(PortLinks, EmptyLinkFileIsNoLink) {
    // Content that is only whitespace counts as no link, so COM1 falls through to the first
    // enumerated device.
    file(QStringLiteral("COM1"), " \n");
    EXPECT_EQ(resolvePortName(QStringLiteral("COM1"), directory({QStringLiteral("/dev/ttyS4")})),
              QStringLiteral("/dev/ttyS4"));
}

TEST_F(PortLinks, MissingFolderOrEnumerationMeansNoDevice) {
    // A missing link folder plus a default-constructed enumerator leaves nothing to resolve from,
    // so the result is empty rather than an error.
    const PortDirectory none{path(QStringLiteral("missing")), {}};
    EXPECT_FALSE(resolvePortName(QStringLiteral("COM1"), none));
}

TEST_F(PortLinks, UsbAdaptersAreReadFromTheirByIdLinks) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dev/by-id")));
    file(QStringLiteral("dev/ttyUSB0"), "");
    file(QStringLiteral("dev/ttyACM0"), "");
    link(QStringLiteral("dev/by-id/usb-FTDI_FT232R-if00-port0"), path(QStringLiteral("dev/ttyUSB0")));
    // The relative target is resolved against the link's own folder, and the device is compared in
    // canonical form because readUsbSerialLinks reports resolved paths.
    link(QStringLiteral("dev/by-id/usb-Arduino_Uno-if00"), QStringLiteral("../ttyACM0"));
    QList<UsbSerialLink> links = readUsbSerialLinks(path(QStringLiteral("dev/by-id")));
    // Directory listing order is not fixed, so the result is sorted by name before positions are
    // checked.
    std::sort(links.begin(), links.end(), [](auto& a, auto& b) { return a.name < b.name; });
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].name, QStringLiteral("usb-Arduino_Uno-if00"));
    EXPECT_EQ(links[0].device, QFileInfo(path(QStringLiteral("dev/ttyACM0"))).canonicalFilePath());
    EXPECT_EQ(links[1].device, QFileInfo(path(QStringLiteral("dev/ttyUSB0"))).canonicalFilePath());
    EXPECT_TRUE(readUsbSerialLinks(path(QStringLiteral("nothing-here"))).isEmpty());
}

TEST(PortOrder, UsbAdaptersFirstByNameThenTheRestInNaturalOrder) {
    const QList<UsbSerialLink> usb = {
        {QStringLiteral("usb-Prolific-if00"), QStringLiteral("/dev/ttyUSB1")},
        {QStringLiteral("usb-FTDI-if00"), QStringLiteral("/dev/ttyUSB7")},
        {QStringLiteral("usb-FTDI-if00-second-name"), QStringLiteral("/dev/ttyUSB7")},
    };
    const QStringList system = {QStringLiteral("/dev/ttyS10"),  QStringLiteral("/dev/ttyUSB1"),
                                QStringLiteral("/dev/ttyS2"),   QStringLiteral("/dev/ttyACM0"),
                                QStringLiteral("/dev/ttyUSB7"), QStringLiteral("/dev/ttyS02x")};
    // The USB links sort by name: usb-FTDI-if00, its second name, then usb-Prolific-if00. So
    // ttyUSB7 comes first, once despite its two names, then ttyUSB1. The other devices follow in
    // natural order, with numbers compared by value, so ttyS2 comes before ttyS10.
    EXPECT_EQ(orderSerialDevices(usb, system),
              (QStringList{QStringLiteral("/dev/ttyUSB7"), QStringLiteral("/dev/ttyUSB1"),
                           QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyS2"),
                           QStringLiteral("/dev/ttyS02x"), QStringLiteral("/dev/ttyS10")}));
}

// Output depends only on the set of devices, not on the enumeration order.
TEST(PortOrder, SameInputSameOrderWhateverItsOrder) {
    QStringList system = {QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS0"),
                          QStringLiteral("/dev/ttyAMA0")};
    const QStringList a = orderSerialDevices({}, system);
    std::reverse(system.begin(), system.end());
    EXPECT_EQ(orderSerialDevices({}, system), a);
}

TEST(PortLinkFolder, FollowsTheRuntimeFolder) {
    // Whether the variable was set is recorded separately from its value, because qgetenv cannot
    // tell an unset variable from an empty one.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/run/user/1234");
    EXPECT_EQ(defaultPortLinkFolder(), QStringLiteral("/run/user/1234/skytorq/ports"));
    qunsetenv("XDG_RUNTIME_DIR");
    // Without XDG_RUNTIME_DIR the folder falls back to one under /tmp, named with the numeric user
    // id.
    EXPECT_EQ(defaultPortLinkFolder(), QStringLiteral("/tmp/skytorq-%1/ports").arg(::getuid()));
    if (had) qputenv("XDG_RUNTIME_DIR", saved);
}

// Port links under /tmp are followed only from folders of the user that nobody else can write.
TEST(PortLinkFolder, TrustedOnlyWhenTheUsersAloneAndWritableByNobodyElse) {
    struct Case {
        const char* name;
        mode_t parentMode, portsMode;
        bool portsIsLink = false, parentIsLink = false;
        // A non-zero offset makes the expected owner differ from the real one, so even a 0700
        // folder must be rejected.
        uint ownerOffset = 0; // asked for another user's folder
        bool trusted;
    };
    const Case cases[] = {
        {"0700 and 0700", 0700, 0700, false, false, 0, true},
        {"parent readable by all", 0755, 0700, false, false, 0, true},
        {"ports writable by all", 0700, 0777, false, false, 0, false},
        {"ports writable by the group", 0700, 0770, false, false, 0, false},
        {"parent writable by all", 0777, 0700, false, false, 0, false},
        {"parent writable by all, sticky", 01777, 0700, false, false, 0, false},
        {"ports a symbolic link", 0700, 0700, true, false, 0, false},
        {"parent a symbolic link", 0700, 0700, false, true, 0, false},
        {"another user's", 0700, 0700, false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QString real = tmp.filePath("real");
        ASSERT_TRUE(QDir().mkpath(real + "/ports"));
        // The parent is named like the /tmp fallback folder, so the check sees the same shape of
        // path it guards in real use.
        QString parent = tmp.filePath("skytorq-1000");
        if (c.parentIsLink)
            ASSERT_TRUE(QFile::link(real, parent));
        else
            ASSERT_TRUE(QDir().mkpath(parent));
        QString ports = parent + "/ports";
        if (c.portsIsLink) {
            ASSERT_TRUE(QFile::link(real + "/ports", ports));
        } else if (!c.parentIsLink) {
            ASSERT_TRUE(QDir().mkpath(ports));
            ASSERT_EQ(::chmod(QFile::encodeName(ports).constData(), c.portsMode), 0);
        }
        if (!c.parentIsLink) {
            ASSERT_EQ(::chmod(QFile::encodeName(parent).constData(), c.parentMode), 0);
        }
        // A link COM1 that resolvePortName would follow when the folder is trusted.
        ASSERT_TRUE(QFile::link("/dev/null", ports + "/COM1"));

        const auto problem = portLinkFolderProblem(ports, ::getuid() + c.ownerOffset);
        EXPECT_EQ(!problem.has_value(), c.trusted) << (problem ? problem->toStdString() : "");
        if (problem) {
            // Every reason must name a path under the temporary folder, so the message points at
            // the offending location.
            EXPECT_TRUE(problem->contains(tmp.path())) << "the reason names the folder";
        }
        if (c.ownerOffset == 0) {
            PortDirectory d;
            d.linkFolder = ports;
            d.checkLinkFolder = true;
            d.devices = [] { return QStringList{"/dev/ttyS0"}; };
            // A trusted folder yields the link's /dev/null. An untrusted one is ignored, and COM1
            // falls back to the first enumerated device.
            EXPECT_EQ(resolvePortName("COM1", d),
                      c.trusted ? QStringLiteral("/dev/null") : QStringLiteral("/dev/ttyS0"));
        }
        ::chmod(QFile::encodeName(parent).constData(), 0700);
    }
}

TEST(PortLinkFolder, AFolderNotMadeYetHasNoProblemAndNoLinks) {
    QTemporaryDir tmp;
    // A folder that does not exist yet reports no problem, since there are no links in it to
    // follow.
    EXPECT_FALSE(portLinkFolderProblem(tmp.filePath("skytorq-1/ports"), ::getuid()));
}

TEST(PortLinkFolder, TheFallbackFolderIsDroppedWithAReasonWhenUnsafe) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/run/user/1234");
    EXPECT_EQ(checkedPortLinkFolder().path, QStringLiteral("/run/user/1234/skytorq/ports"));
    qunsetenv("XDG_RUNTIME_DIR");
    const PortLinkFolder checked = checkedPortLinkFolder();
    const auto problem = portLinkFolderProblem(defaultPortLinkFolder(), ::getuid());
    // The checked fallback has an empty path exactly when the direct check finds a problem, and it
    // carries a reason exactly then.
    EXPECT_EQ(checked.path.isEmpty(), problem.has_value());
    EXPECT_EQ(checked.problem.isEmpty(), !problem.has_value());
    if (had) qputenv("XDG_RUNTIME_DIR", saved);
}

} // namespace
