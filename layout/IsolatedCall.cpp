#include "IsolatedCall.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The first byte the child writes says whether the work finished; a child
// that dies before writing it, or that wrote only part of its result, is a
// failure whatever it wrote.
constexpr char kFinished = 'F';

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

[[noreturn]] void childMain(int fd, const IsolatedCall::Work& work)
{
    const QByteArray result = work();
    const bool ok = writeAll(fd, &kFinished, 1) && writeAll(fd, result.constData(), result.size());
    // _exit: the caller's atexit handlers and static destructors belong to
    // the caller, not to this copy of it.
    ::_exit(ok ? 0 : 1);
}

// Waits for the child to end; its wait status, or -1 when it cannot be had.
int reap(pid_t child)
{
    int status = 0;
    pid_t done;
    while ((done = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    return done == child ? status : -1;
}

} // namespace

std::optional<QByteArray> IsolatedCall::run(const Work& work, int timeoutMs)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(fds[0]);
        childMain(fds[1], work);
    }
    ::close(fds[1]);

    // Read while the child writes, so that a result larger than the pipe
    // holds does not stall it, until the child closes its end.
    QByteArray received;
    const QDeadlineTimer deadline(timeoutMs);
    bool ended = false;
    while (!ended) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            break;
        pollfd wait{fds[0], POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(left < 0 ? -1 : left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[65536];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            ended = got == 0;
        else
            received.append(buffer, got);
        if (got < 0)
            break;
    }
    ::close(fds[0]);
    if (!ended) {
        ::kill(child, SIGKILL);
        reap(child);
        return std::nullopt;
    }
    const int status = reap(child);
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !received.startsWith(kFinished))
        return std::nullopt;
    return received.mid(1);
}
