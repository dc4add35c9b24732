/*
 * Maps the port names "COM1".."COM40" to device paths. It first tries a port link in the link
 * folder, which is checked for ownership and write permissions when required. Otherwise it takes
 * the n-th entry of an ordered device list. That list has USB by-id devices first, then the system
 * locations in natural order, each device only once. resolvePortName ties the steps together.
 */
#include "headlink/port_names.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

std::optional<int> comPortNumber(const QString& name) {
    if (!name.startsWith(QLatin1String("COM"))) return std::nullopt;
    const QString digits = name.mid(3);
    // A name has at most two digits, so "COM100" is rejected here before any conversion.
    if (digits.isEmpty() || digits.size() > 2) return std::nullopt;
    for (QChar c : digits)
        if (c.unicode() < '0' || c.unicode() > '9') return std::nullopt;
    const int n = digits.toInt();
    // A leading zero is rejected even when the value is in range, so "COM07" fails and only "COM7"
    // names port 7. "COM0" and "COM41" fail on the range.
    if (n < kFirstPort || n > kLastPort || digits.startsWith(QLatin1Char('0'))) return std::nullopt;
    return n;
}

QString defaultPortLinkFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) return runtime + QStringLiteral("/skytorq/ports");
    // Without a runtime folder, each user gets a folder under /tmp, with the numeric uid in its
    // name.
    return QStringLiteral("/tmp/skytorq-%1/ports").arg(::getuid());
}

std::optional<QString> portLinkFolderProblem(const QString& folder, uint owner) {
    if (folder.isEmpty()) return std::nullopt;
    const QString parent = QFileInfo(folder).path();
    // The parent is checked before the folder. lstat does not follow links, so a symbolic link in
    // either place fails the S_ISDIR test.
    for (const QString& f : {parent, folder}) {
        struct stat st {};
        if (::lstat(QFile::encodeName(f).constData(), &st) != 0) {
            if (f == folder) return std::nullopt; // not made yet: no links to follow
            continue;
        }
        if (!S_ISDIR(st.st_mode)) return QStringLiteral("%1 is not a folder").arg(f);
        if (st.st_uid != owner)
            return QStringLiteral("%1 belongs to another user (uid %2)").arg(f).arg(st.st_uid);
        // Only the permission bits are printed, as four octal digits: mode 040775 shows as "0775".
        if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return QStringLiteral("%1 can be written by other users (mode %2)")
                .arg(f)
                .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    return std::nullopt;
}

PortLinkFolder checkedPortLinkFolder() {
    const QString folder = defaultPortLinkFolder();
    // The runtime folder is returned without any check. Only the /tmp fallback goes through
    // portLinkFolderProblem.
    if (!qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty()) return {folder, QString()};
    if (const auto problem = portLinkFolderProblem(folder, ::getuid()))
        return {QString(), QStringLiteral("Port links ignored: %1").arg(*problem)};
    return {folder, QString()};
}

std::optional<QString> portLinkTarget(const QString& folder, int n) {
    if (folder.isEmpty()) return std::nullopt;
    const QString path = folder + QStringLiteral("/COM%1").arg(n);
    const QFileInfo info(path);
    if (info.isSymLink()) return info.symLinkTarget(); // even when dangling: the link still decides
    if (!info.isFile()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // A regular file names its device in its text: up to 4096 bytes, trimmed. A file that is blank
    // after trimming counts as no link.
    const QString device = QString::fromLocal8Bit(f.read(4096)).trimmed();
    if (device.isEmpty()) return std::nullopt;
    return device;
}

QList<UsbSerialLink> readUsbSerialLinks(const QString& byIdFolder) {
    QList<UsbSerialLink> links;
    const QDir dir(byIdFolder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString device = info.canonicalFilePath();
        // canonicalFilePath is empty for an entry whose target does not exist, so dangling by-id
        // links are left out.
        if (!device.isEmpty()) links.append({info.fileName(), device});
    }
    return links;
}

namespace {
// Natural order: digit runs compare by value, so ttyUSB2 comes before ttyUSB10.
bool naturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // By value: without leading zeros, the shorter run is the smaller number.
            QString za = a.mid(i, ei - i), zb = b.mid(j, ej - j);
            while (za.size() > 1 && za.startsWith(QLatin1Char('0')))
                za.remove(0, 1);
            while (zb.size() > 1 && zb.startsWith(QLatin1Char('0')))
                zb.remove(0, 1);
            // Runs that are equal by value, such as "007" and "7", compare equal here, and the
            // scan goes on past them.
            if (za.size() != zb.size()) return za.size() < zb.size();
            if (za != zb) return za < zb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // After a shared prefix, the shorter remainder sorts first. Remainders of equal length fall
    // back to plain string order, so "a01" and "a1" still differ: "a01" comes first.
    return a.size() - i < b.size() - j || (a.size() - i == b.size() - j && a < b);
}
} // namespace

QStringList orderSerialDevices(QList<UsbSerialLink> usb, QStringList systemLocations) {
    std::sort(usb.begin(), usb.end(),
              [](const UsbSerialLink& a, const UsbSerialLink& b) { return a.name < b.name; });
    QStringList ordered;
    for (const UsbSerialLink& link : usb)
        if (!ordered.contains(link.device)) ordered.append(link.device);
    std::sort(systemLocations.begin(), systemLocations.end(), naturalLess);
    for (const QString& location : systemLocations) {
        const QString canonical = QFileInfo(location).canonicalFilePath();
        // A system location is skipped when it, or the path it resolves to, is already listed
        // through a by-id link. This keeps a USB adapter from appearing twice.
        if (ordered.contains(location) || (!canonical.isEmpty() && ordered.contains(canonical))) continue;
        ordered.append(location);
    }
    return ordered;
}

std::optional<QString> resolvePortName(const QString& name, const PortDirectory& directory) {
    const auto n = comPortNumber(name);
    if (!n) return std::nullopt;
    // Port links are consulted only when no check is asked for, or when the check finds no
    // problem. Otherwise the lookup falls through to the device list.
    const bool safe = !directory.checkLinkFolder || !portLinkFolderProblem(directory.linkFolder, ::getuid());
    if (safe)
        if (auto linked = portLinkTarget(directory.linkFolder, *n)) return linked;
    if (!directory.devices) return std::nullopt;
    const QStringList devices = directory.devices();
    // Port numbers count from 1: with two devices, COM2 is devices[1] and COM3 has no device.
    if (*n > devices.size()) return std::nullopt;
    return devices[*n - 1];
}
