#pragma once
// How the program's port names "COM1".."COM40" find a serial device on this machine.
//
// 1. A port link: the file COMn in the port-link folder ($XDG_RUNTIME_DIR/skytorq/ports, or
//    /tmp/skytorq-<uid>/ports without XDG_RUNTIME_DIR). A symbolic link names its target; a
//    regular file names the device in its text. The head simulator puts its links there; an
//    operator can pin a port to a device the same way. The folder under /tmp is followed only
//    while it and /tmp/skytorq-<uid> are real folders of the user that nobody else can write:
//    otherwise another user could point COM1 at a device of their choice.
// 2. Otherwise the n-th serial device of the machine: USB serial adapters first, in the order of
//    their /dev/serial/by-id names, then the other ports by system location.

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 40;

// "COM7" -> 7; empty unless the name is "COM" followed by a number 1..40.
std::optional<int> comPortNumber(const QString& name);

// The folder where port links live, from the environment (not checked).
QString defaultPortLinkFolder();

// Why port links in `folder` cannot be trusted: the folder or its parent is not a real folder
// (a symbolic link, a file), belongs to another user than `owner`, or can be written by group or
// others. Empty when they can, or when the folder does not exist (there is nothing to follow).
std::optional<QString> portLinkFolderProblem(const QString& folder, uint owner);

// The port-link folder to use: the runtime folder as it is, the /tmp one only when
// portLinkFolderProblem finds nothing. `path` is empty when there is none to use, and `problem`
// then says why (for the status bar).
struct PortLinkFolder {
    QString path;
    QString problem;
};
PortLinkFolder checkedPortLinkFolder();

// The device the link COMn in `folder` names; empty when there is no such link.
std::optional<QString> portLinkTarget(const QString& folder, int n);

// One entry of /dev/serial/by-id: its name and the device it points to.
struct UsbSerialLink {
    QString name;
    QString device;
};

// The entries of a by-id folder (/dev/serial/by-id on Linux), with their devices resolved.
QList<UsbSerialLink> readUsbSerialLinks(const QString& byIdFolder = QStringLiteral("/dev/serial/by-id"));

// The machine's devices in port order: USB adapters by name, then the remaining system
// locations in natural order ("ttyS2" before "ttyS10"); each device once.
QStringList orderSerialDevices(QList<UsbSerialLink> usb, QStringList systemLocations);

// Where names are looked up; tests give their own folder and device list.
struct PortDirectory {
    QString linkFolder;
    std::function<QStringList()> devices; // the machine's serial devices in port order
    // Check linkFolder with portLinkFolderProblem at every lookup (the folder may be replaced
    // while the program runs); the links are ignored while it is not safe.
    bool checkLinkFolder = false;
};

// The device for a port name, or empty when the name is not a port name or nothing stands behind it.
std::optional<QString> resolvePortName(const QString& name, const PortDirectory& directory);
