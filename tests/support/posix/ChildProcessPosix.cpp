// Running a program on POSIX systems: fork and exec, its output read through pipes until it ends.
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace testprocess {

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments, int timeoutSeconds)
{
    // exitCode starts at -1 and is set only in the last branch below, so each early return and
    // each failure leaves it there with failure saying why.
    ChildRun run;
    int out[2];
    int err[2];
    // The pipe's ends close by themselves at exec, while the copies dup2 makes do not carry the
    // flag. The started program thus holds nothing but its standard streams.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {-1, {}, {}, std::string("no pipe: ") + std::strerror(errno)};
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {-1, {}, {}, std::string("no pipe: ") + std::strerror(errno)};
    }
    // These pointers borrow the strings of program and arguments, which outlive the fork; execv
    // does not write to them.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (child < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return {-1, {}, {}, std::string("no fork: ") + std::strerror(errno)};
    }

    // Both pipes are read as they fill, so a child that writes much to one
    // never waits on the other.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // poll skips an entry whose descriptor is negative, so a finished pipe is retired by setting
    // its fd to -1, and the loop ends when both are.
    pollfd ends[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&run.out, &run.err};
    bool late = false;
    while (ends[0].fd >= 0 || ends[1].fd >= 0) {
        // Counted anew from a fixed deadline, so a child that keeps writing cannot stretch its
        // time: after 45 of 60 seconds, poll gets 15000 ms at most.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        if (::poll(ends, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not only POLLIN: a closed pipe may report POLLHUP alone, and the
            // read then returns 0 and retires it.
            if (ends[i].fd < 0 || ends[i].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t n = ::read(ends[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(ends[i].fd);
                ends[i].fd = -1;
            }
        }
    }
    for (const pollfd& end : ends)
        if (end.fd >= 0)
            ::close(end.fd);
    // The kill comes before waitpid, which would otherwise wait for as long as the child cares to
    // run.
    if (late)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Lateness is asked first, since a child killed for it also counts as signalled. Exit code 127
    // means a failed exec only when nothing was written; with any output it is passed on as the
    // program's own.
    if (late)
        run.failure = "ran longer than " + std::to_string(timeoutSeconds) + " s";
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && run.out.empty() && run.err.empty())
        run.failure = "could not start " + program;
    else if (WIFSIGNALED(status))
        run.failure = "killed by signal " + std::to_string(WTERMSIG(status));
    else
        run.exitCode = WEXITSTATUS(status);
    return run;
}

} // namespace testprocess
