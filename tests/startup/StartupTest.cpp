/*
 * Tests the startup sequence against a fake platform that only records calls, and the desktop
 * platform's instance lock and file writing against temporary folders. Each fake-platform test
 * fills the fake's file and resource sets, runs Main or DeployFile, and then compares the recorded
 * call, registration, message and progress lists with what is expected. The Desktop subclass turns
 * dialogs and progress into no-ops, so only the lock and the file checks reach the real platform.
 * The desktop tests build each platform on a fresh temporary directory, so no two cases share a
 * lock or a file.
 */
#include "startup/Startup.h"
#include "startup/DesktopPlatform.h"
#include "startup/StartupPlatform.h"
#include "LeftLockFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

using namespace aisset;

namespace {

// Records every platform call; files and resources are sets the test fills.
class FakePlatform : public StartupPlatform {
public:
    void initCommonControls() override { calls.append(u"init"_s); }
    bool anotherInstanceRunning() override { return running; }
    QString systemDirectory() override { return u"C:\\WINDOWS\\system32"_s; }
    QChar separator() const override { return u'\\'; }
    bool fileExists(const QString &path) override { return files.contains(path); }
    std::optional<QByteArray> readResource(int id) override
    {
        calls.append(u"read %1"_s.arg(id));
        // Bytes come back only for ids the test put into resources; any other id gives nullopt,
        // which stands for a resource with no content.
        return resources.contains(id) ? std::optional<QByteArray>(QByteArray("bytes")) : std::nullopt;
    }
    bool writeNewFile(const QString &path, const QByteArray &) override
    {
        calls.append(u"write "_s + path);
        // The written path joins files, so a later fileExists on it is true; the write always
        // reports success.
        files.insert(path);
        return true;
    }
    // Command lines are kept rather than run, so they can be compared with reg().
    void startDetached(const QString &commandLine) override { registrations.append(commandLine); }
    void showMessage(const QString &text, const QString &title) override { messages.append(title + u'|' + text); }
    void showProgress(int minimum, int maximum) override
    {
        calls.append(u"progress %1-%2"_s.arg(minimum).arg(maximum));
    }
    void setProgress(int value) override { progress.append(value); }
    void closeProgress() override { calls.append(u"close"_s); }

    bool running = false;
    QSet<QString> files;
    QSet<int> resources;
    QStringList calls, registrations, messages;
    QList<int> progress;
};

// systemDirectory returns this path without the trailing backslash; the tests expect Main and
// DeployFile to work with this form, with one separator appended.
const QString kSysDir = u"C:\\WINDOWS\\system32\\"_s;

// For example, reg("green.skn") gives kSysDir + "Regsvr32 /s " + kSysDir + "green.skn".
QString reg(const QString &name) { return kSysDir + u"Regsvr32 /s "_s + kSysDir + name; }

TEST(Startup, RuntimeFileTableInOrderWithResourceIds)
{
    const QStringList names{u"secur32.dll"_s,  u"msvbvm60.dll"_s, u"stdole2.tlb"_s,  u"mscomctl.ocx"_s,
                            u"msmask32.ocx"_s, u"MSCOMM32.OCX"_s, u"actskn43.ocx"_s, u"green.skn"_s};
    // Resource ids follow table order from 101, so the eighth entry, green.skn, has id 108.
    for (std::size_t i = 0; i < runtimeFiles().size(); ++i) {
        EXPECT_EQ(QString::fromUtf16(runtimeFiles()[i].name), names[qsizetype(i)]);
        EXPECT_EQ(runtimeFiles()[i].resourceId, 101 + int(i));
    }
}

TEST(Startup, AllFilesPresentWritesNothingAndRegistersEachInOrder)
{
    FakePlatform p;
    QStringList expected;
    for (const RuntimeFile &f : runtimeFiles()) {
        p.files.insert(kSysDir + QString::fromUtf16(f.name));
        expected.append(reg(QString::fromUtf16(f.name)));
    }
    bool loaded = false;
    QString sysDir;
    EXPECT_TRUE(Main(p, sysDir, [&] { loaded = true; }));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(sysDir, kSysDir);
    EXPECT_EQ(p.registrations, expected);
    EXPECT_FALSE(p.calls.join(u',').contains(u"write"_s));
    // The expected sequence has nine values for eight files, two zeros and then 1 to 7, against a
    // range shown as 0-24.
    EXPECT_EQ(p.progress, (QList<int>{0, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(p.calls.contains(u"progress 0-24"_s));
    EXPECT_EQ(p.calls.last(), u"close"_s);
}

TEST(Startup, MissingFilesAreWrittenFromTheirResourceAndRegisteredByTheRules)
{
    FakePlatform p;
    // Only 103 and 108 have bytes: extra.ocx is read but neither written nor registered, and the
    // empty name with 101 makes no call at all.
    p.resources = {103, 108};
    DeployFile(p, kSysDir, u"green.skn"_s, 108);
    DeployFile(p, kSysDir, u"stdole2.tlb"_s, 103);
    DeployFile(p, kSysDir, u"extra.ocx"_s, 111);
    DeployFile(p, kSysDir, QString(), 101);
    EXPECT_EQ(p.calls, (QStringList{u"read 108"_s, u"write "_s + kSysDir + u"green.skn"_s, u"read 103"_s,
                                    u"write "_s + kSysDir + u"stdole2.tlb"_s, u"read 111"_s}));
    // stdole2.tlb was written too, yet only green.skn is registered, so registration depends on
    // the file and not only on a successful write.
    EXPECT_EQ(p.registrations, QStringList{reg(u"green.skn"_s)});
}

TEST(Startup, AFileWithoutBytesIsNotWrittenAsAnEmptyFile)
{
    FakePlatform p;
    // No resource is set, so the read gives nullopt and no file may appear.
    DeployFile(p, kSysDir, u"mscomctl.ocx"_s, 104);
    EXPECT_FALSE(p.files.contains(kSysDir + u"mscomctl.ocx"_s));
}

TEST(Startup, ASecondInstanceShowsTheMessageWithEmptyTitleAndStops)
{
    FakePlatform p;
    p.running = true;
    bool loaded = false;
    QString sysDir;
    EXPECT_FALSE(Main(p, sysDir, [&] { loaded = true; }));
    EXPECT_FALSE(loaded);
    // The title is empty, so the recorded entry starts with the separator.
    EXPECT_EQ(p.messages, QStringList{u"|本系统已运行中, 不得重复加载!!"_s});
    // The instance check comes before any progress is shown.
    EXPECT_TRUE(p.progress.isEmpty());
}

class Desktop : public DesktopPlatform {
public:
    using DesktopPlatform::DesktopPlatform;
    void showMessage(const QString &, const QString &) override {}
    void showProgress(int, int) override {}
    void setProgress(int) override {}
    void closeProgress() override {}
};

// The window takes the lock ahead, on another thread, while Qt starts; the
// answer is the same as taking it when asked.
TEST(DesktopPlatform, OneInstanceHoldsTheLockUntilItEnds)
{
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "taken ahead" : "taken when asked");
        // The lock is either taken ahead and then asked for, or only asked for; both ways must
        // give the same answer.
        const auto start = [ahead](Desktop &platform) {
            if (ahead)
                platform.takeInstanceLockAhead();
            return platform.anotherInstanceRunning();
        };
        QTemporaryDir dir;
        {
            Desktop first(dir.path());
            EXPECT_FALSE(start(first));
            Desktop second(dir.path());
            EXPECT_TRUE(start(second));
        }
        Desktop third(dir.path());
        EXPECT_FALSE(start(third));
    }
}

// A lock file that names no instance (a start killed while creating it, or
// garbage) is taken over once a second old, so one leftover file cannot keep
// the window from ever starting; a fresh one may be an instance starting at the
// same moment and keeps this one out.
TEST(DesktopPlatform, ALockNamingNoInstanceIsTakenOverOnceASecondOld)
{
    for (const test::NamelessLock &left : test::kNamelessLocks) {
        // The 1500 ms file is taken over, giving false; the fresh 0 ms file keeps this start out,
        // giving true.
        for (const int ageMs : {1500, 0}) {
            SCOPED_TRACE(::testing::Message() << left.what << ", " << ageMs << " ms old");
            QTemporaryDir dir;
            test::leaveLockFile(dir.filePath(u"aisset.lock"_s), left.content, ageMs);
            Desktop start(dir.path());
            EXPECT_EQ(start.anotherInstanceRunning(), ageMs == 0);
        }
    }
}

// An instance that runs long keeps the lock: its age alone never lets a second start in.
TEST(DesktopPlatform, ALongRunningInstanceKeepsTheSecondStartOut)
{
    QTemporaryDir dir;
    Desktop first(dir.path());
    ASSERT_FALSE(first.anotherInstanceRunning());
    // The lock is made a day old, yet it still names the running first instance, so second stays
    // out.
    test::ageFile(dir.filePath(u"aisset.lock"_s), 24 * 3600 * 1000);
    Desktop second(dir.path());
    EXPECT_TRUE(second.anotherInstanceRunning());
}

// A runtime file is written where there is none, or where a write cut short on a
// full disk left 0 bytes; a file with content, edited or not, is kept.
TEST(DesktopPlatform, WritesAbsentOrEmptyFilesOnly)
{
    const struct {
        const char *what;
        std::optional<QByteArray> before;
        bool written;
    } cases[] = {
        {"absent", std::nullopt, true},
        {"empty", QByteArray(), true},
        {"edited", QByteArray("edited"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        Desktop platform(dir.path());
        const QString path = GetSysDir(platform) + u"green.skn"_s;
        // The system directory lies under the temporary folder, so the test never writes outside
        // it.
        EXPECT_TRUE(path.startsWith(dir.path()));
        if (c.before) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.before);
        }
        // A 0-byte file counts as absent, so fileExists is false in both the absent and the empty
        // case.
        EXPECT_EQ(platform.fileExists(path), !c.written);
        EXPECT_EQ(platform.writeNewFile(path, "skin"), c.written);
        EXPECT_TRUE(platform.fileExists(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.written ? QByteArray("skin") : *c.before);
        // Hidden files are listed too, so writing must leave no file other than green.skn behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"green.skn"_s});
    }
}

} // namespace
