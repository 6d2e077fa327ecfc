// Flow files where the file system gets in the way: paths that are not plain
// files, files beyond the size a flow can have, a disk that fills up during a
// save, and folders or files the user may not write. A failed save must
// leave the old file exactly as it was.
#include "DocumentContext.h"
#include "FakeDocumentHost.h"
#include "FixedMetrics.h"
#include "FlowFileReader.h"
#include "FlowText.h"
#include "RecordingSink.h"
#include "TestFiles.h"
#include "TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FileSystem : public testing::Test {
protected:
    FileSystem() : host(doc)
    {
        doc.messages = &sink;
        doc.metrics = &metrics;
        doc.setHost(&host);
        folder = AddBackslash(dir.path());
    }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(TestFiles::writeAll(path, bytes));
    }

    static QByteArray read(const QString& path) { return TestFiles::readAll(path); }

    // An open flow with unsaved changes whose file is larger than `bytes`.
    void makeLargeFlow(int bytes)
    {
        const auto block = doc.theBlockCollection.AddShape(0, QStringLiteral("id1"), 10, 20);
        block->zAction = QStringLiteral("OUTPUT");
        block->zParam1 = QString(bytes, QLatin1Char('x'));
        doc.setModified(true);
    }

    QStringList filesInFolder() const
    {
        return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QTemporaryDir dir;
    QString folder;
    DocumentContext doc;
    FakeDocumentHost host;
    RecordingSink sink;
    FixedMetrics metrics;
};

TEST_F(FileSystem, PathsThatAreNotPlainFilesAreRefusedWithoutWaiting)
{
    // Opening a pipe for reading would wait for a writer for ever, and
    // /dev/zero would never end.
    const QString pipe = folder + "pipe.ztp";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
        sink.messages.clear();
        EXPECT_FALSE(doc.load_FILE(path)) << path.toStdString();
        ASSERT_EQ(sink.messages.size(), 1) << path.toStdString();
        EXPECT_EQ(sink.messages.front(),
                  "Error loading: " + path + "\r\nThis is not a plain file, so it cannot be a flow.");
    }
}

TEST_F(FileSystem, FilesLargerThanAFlowCanBeAreRefusedBeforeReading)
{
    const QString path = folder + "huge.ztp";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(FlowFileReader::kMaxFileSize + 1)); // sparse: takes no room on disk
    f.close();
    EXPECT_FALSE(doc.load_FILE(path));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(
        sink.messages.front().startsWith("Error loading: " + path + "\r\nThe file is 67108865 bytes long"))
        << sink.messages.front().toStdString();
}

TEST_F(FileSystem, AFlowIsNotSavedOverAPipeOrADevice)
{
    // The atomic save renames a new file over the target; over a pipe or a
    // device node that would replace the node itself.
    const QString pipe = folder + "pipe.ztp";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    makeLargeFlow(10);
    EXPECT_FALSE(doc.save_FILE(pipe));
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
    EXPECT_EQ(sink.messages, QStringList{"Error saving: " + pipe +
                                         "\r\nThis is not a plain file, so a flow cannot be saved over it."});
    EXPECT_TRUE(doc.bModified);
    EXPECT_EQ(filesInFolder(), QStringList{"pipe.ztp"});
}

// Files may grow only up to a limit, as on a disk that is nearly full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok = false;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(FileSystem, ASaveThatRunsOutOfRoomLeavesTheOldFileAsItWas)
{
    const QString path = folder + "flow.ztp";
    const QByteArray old = FlowText().block("id1", "START").block("id2", "STOP").line("id1", "id2").bytes();
    writeFile(path, old);
    makeLargeFlow(64 * 1024);
    {
        FileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.ok);
        EXPECT_FALSE(doc.save_FILE(path));
    }
    EXPECT_EQ(read(path), old);
    EXPECT_EQ(filesInFolder(), QStringList{"flow.ztp"}) << "no half-written file is left behind";
    EXPECT_TRUE(doc.bModified);
    // The system's reason, not "Unknown error": the first write is taken in
    // part without an error, and only writing on brings the reason out.
    EXPECT_EQ(sink.messages, QStringList{"Error saving: " + path + "\r\nFile too large"});

    // With room again the same save goes through.
    EXPECT_TRUE(doc.save_FILE(path));
    EXPECT_FALSE(doc.bModified);
    EXPECT_GT(read(path).size(), 64 * 1024);
}

// Runs `save` in a child process as a user who may write into `folder` only
// when `folderWritable`: the user nobody when the tests run as root (root
// writes anywhere), else the current user with the folder's mode changed.
// Returns the child's exit status, which is what `save` returned.
int saveAsAnotherUser(const QString& folder, bool folderWritable, const std::function<int()>& save)
{
    const QByteArray name = QFile::encodeName(folder);
    const bool root = geteuid() == 0;
    chmod(name.constData(), folderWritable ? 0777 : root ? 0755 : 0555);
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(90);
        _exit(save());
    }
    int status = -1;
    waitpid(child, &status, 0);
    chmod(name.constData(), 0700);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(FileSystem, ASaveWhereTheUserMayNotWriteLeavesTheOldFile)
{
    const QByteArray old = FlowText().block("id1", "START").bytes();
    struct Case {
        const char* name;
        bool folderWritable;
        mode_t fileMode; // of the existing flow file
    };
    makeLargeFlow(100);
    for (const Case c :
         {Case{"in-read-only-folder.ztp", false, 0666}, Case{"read-only-file.ztp", true, 0444}}) {
        const QString path = folder + c.name;
        writeFile(path, old);
        chmod(QFile::encodeName(path).constData(), c.fileMode);
        const int status = saveAsAnotherUser(folder, c.folderWritable, [&]() {
            if (doc.save_FILE(path))
                return 1;
            if (sink.messages.isEmpty() || !sink.messages.last().startsWith("Error saving: " + path + "\r\n"))
                return 2;
            return doc.bModified ? 0 : 3;
        });
        EXPECT_EQ(status, 0) << c.name << " (1: saved, 2: not reported, 3: marked saved)";
        EXPECT_EQ(read(path), old) << c.name;
    }
    EXPECT_EQ(filesInFolder(), (QStringList{"in-read-only-folder.ztp", "read-only-file.ztp"}));
}

} // namespace
