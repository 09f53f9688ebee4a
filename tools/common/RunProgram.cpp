// posix_spawn and waitpid.
#include "tools/common/RunProgram.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "tools/common/ToolLog.hpp"

// Handed to posix_spawn below, so the child inherits this process's environment.
extern char** environ;

namespace content {

int RunProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        ToolLog::Error("[RunProgram] no program given");
        return -1;
    }
    std::vector<char*> args;
    // The pointers refer to argv's own strings, which outlive the call. The const_cast only
    // satisfies the C signature; posix_spawn does not write to them.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // The argument array has to end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ);
    // posix_spawn returns the error number itself, so that is what strerror gets, not errno.
    if (spawned != 0) {
        ToolLog::Error("[RunProgram] cannot start " + argv[0] + ": " + std::strerror(spawned));
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait while the child still runs; then wait again.
        if (errno != EINTR) {
            ToolLog::Error("[RunProgram] lost " + argv[0] + ": " + std::strerror(errno));
            return -1;
        }
    }
    // A child ended by a signal has no exit status to return.
    if (!WIFEXITED(status)) {
        ToolLog::Error("[RunProgram] " + argv[0] + " did not exit normally");
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace content
