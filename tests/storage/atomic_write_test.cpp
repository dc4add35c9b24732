// Atomic saves: every byte reaches the disk before the new file replaces the old one, and a
// failure leaves the old file and names the path.

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

#include "common/ini_file.h"
#include "common/text_file.h"

namespace {

// Checks that writeFileAtomically replaces a file with exactly the given bytes and leaves no other
// file in the folder. It also checks that a save that cannot finish returns a false WriteResult
// whose error contains the path and leaves the old file as it was. The failing cases are a lowered
// file size limit, a missing folder, a folder without write permission and a folder sitting where
// the file should be. Each test works in the fixture's temporary folder, and leftovers() shows any
// stray file. contents() returns "<missing>" for a file it cannot open, so a missing file never
// matches the expected bytes.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The process may write files of at most `bytes` bytes: a longer write fails with EFBIG, as a
// full disk fails with ENOSPC, at the write() where it happens.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with EFBIG instead of ending the
    // test process. Only the soft limit rlim_cur is lowered; the hard limit is kept, so the
    // destructor can raise it back.
    explicit FileSizeLimit(rlim_t bytes) {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back up before the old signal handler returns, so the lowered limit never
    // meets the default SIGXFSZ action.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    // Zero-initialised and then filled by getrlimit with the limits in force before the
    // constructor lowered them.
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

class AtomicWrite : public ::testing::Test {
protected:
    // A fresh folder for each test, removed with the fixture, so files from one test never reach
    // the next.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // QDir::Hidden is included so that a temporary file whose name starts with a dot still shows
    // up.
    QStringList leftovers() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(AtomicWrite, ReplacesTheContentExactly) {
    const QString file = path("a.bin");
    // The old content is 100000 bytes, longer than the 70000 that replace it, so any tail of the
    // old file left behind would break the equality below.
    ASSERT_TRUE(writeFileAtomically(file, QByteArray(100000, 'x')));
    QByteArray bytes;
    // 7 and 256 share no factor, so every run of 256 steps covers all byte values; for example i =
    // 37 gives 259, which is stored as byte 3.
    for (int i = 0; i < 70000; ++i)
        bytes += static_cast<char>(i * 7); // every byte value, NULs included
    const WriteResult r = writeFileAtomically(file, bytes);
    EXPECT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(contents(file), bytes);
    EXPECT_EQ(leftovers(), QStringList{"a.bin"});

    // An empty array is a valid save and must leave a file of zero bytes, not keep the old one.
    ASSERT_TRUE(writeFileAtomically(file, QByteArray()));
    EXPECT_EQ(contents(file), QByteArray());
}

TEST_F(AtomicWrite, AWriteThatCannotFinishKeepsTheOldFileAndNamesIt) {
    const QString file = path("Skytorq.ini");
    const QByteArray old = "[Bench]\r\nSerialPort=COM3\r\n";
    ASSERT_TRUE(writeFileAtomically(file, old));
    // A small save that a buffered file would only flush at commit, and one beyond any buffer.
    for (const qsizetype size : {qsizetype(100), qsizetype(64 * 1024)}) {
        SCOPED_TRACE(size);
        WriteResult r;
        {
            // Ten bytes is below both sizes, so both saves fail part-way. The braces lift the
            // limit before the checks run.
            const FileSizeLimit limit(10);
            r = writeFileAtomically(file, QByteArray(size, 'n'));
        }
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.error().contains(file)) << r.error().toStdString();
        EXPECT_EQ(contents(file), old);
        EXPECT_EQ(leftovers(), QStringList{"Skytorq.ini"}); // no temporary file left behind
    }
}

TEST_F(AtomicWrite, TheIniFileAndTextLinesGoTheSameSafeWay) {
    const QString ini = path("Skytorq.ini");
    const QString text = path("lines.txt");
    ASSERT_TRUE(writeTextLines(text, {"uno", "due"}));
    IniFile config;
    config.setValue("Bench", "SerialPort", "COM3");
    ASSERT_TRUE(config.save(ini));
    // Taken before the failing saves, so the comparisons at the end show that neither file was
    // touched.
    const QByteArray oldIni = contents(ini), oldText = contents(text);

    IniFile big;
    for (int i = 0; i < 2000; ++i)
        big.setValue("Bench", QStringLiteral("Key%1").arg(i), QString(20, QLatin1Char('v')));
    WriteResult iniResult, textResult;
    {
        // 2000 ini lines of at least 25 bytes each come to more than 50000 bytes, and 2000 text
        // lines of 20 characters to more than 40000. Both are far past 1024, so both saves must
        // fail.
        const FileSizeLimit limit(1024);
        iniResult = big.save(ini);
        textResult = writeTextLines(text, QStringList(2000, QString(20, QLatin1Char('t'))));
    }
    EXPECT_FALSE(iniResult);
    EXPECT_TRUE(iniResult.error().contains(ini)) << iniResult.error().toStdString();
    EXPECT_FALSE(textResult);
    EXPECT_TRUE(textResult.error().contains(text)) << textResult.error().toStdString();
    EXPECT_EQ(contents(ini), oldIni);
    EXPECT_EQ(contents(text), oldText);
}

TEST_F(AtomicWrite, AMissingFolderFailsWithThePath) {
    // Three nested folders that do not exist, so the save cannot create its file anywhere on that
    // path.
    const QString missing = path("no/such/folder/file.ini");
    const WriteResult r1 = writeFileAtomically(missing, "x");
    EXPECT_FALSE(r1);
    EXPECT_TRUE(r1.error().contains(missing)) << r1.error().toStdString();
}

TEST_F(AtomicWrite, AReadOnlyFolderFailsWithThePathAndKeepsTheFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString inLocked = path("locked/file.ini");
    ASSERT_TRUE(writeFileAtomically(inLocked, "old"));
    // Owner read and execute only: the file can still be read, but no new entry can be created in
    // the folder.
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // With privileges that ignore folder permissions, write access is still granted. Write
    // permission is restored before skipping, so the temporary folder can be removed.
    if (::access(path("locked").toLocal8Bit().constData(), W_OK) == 0) {
        QFile::setPermissions(path("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    const WriteResult r2 = writeFileAtomically(inLocked, "new");
    // Permissions are restored right after the save, before any expectation, so the temporary
    // folder can be deleted whatever the outcome.
    QFile::setPermissions(path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(r2);
    EXPECT_TRUE(r2.error().contains(inLocked)) << r2.error().toStdString();
    EXPECT_EQ(contents(inLocked), QByteArray("old"));
}

TEST_F(AtomicWrite, AFolderWhereTheFileShouldBeIsRefused) {
    // A directory takes the file's name. The save must fail, and the directory must still be there
    // afterwards.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Skytorq.ini"));
    const WriteResult r = writeFileAtomically(path("Skytorq.ini"), "x");
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error().contains(path("Skytorq.ini")));
    EXPECT_TRUE(QFileInfo(path("Skytorq.ini")).isDir());
}

} // namespace
