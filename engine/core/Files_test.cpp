/*
 * Covers bounded reads of outside files, the folder lock between processes, and the refusal of
 * content paths that climb out of their folders. The lock test forks real processes and uses two
 * pipes to fix the order in which they act.
 */
#include "engine/core/Files.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Resources.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

TEST(Files, OutsideFilesAreReadOnlyWhenRegularAndOfASaneSize) {
    test::Harness h;
    std::string why;
    std::string small = Files::Join(h.dataDir(), "small.json");
    ASSERT_TRUE(Files::WriteText(small, "{}"));
    EXPECT_EQ(Files::ReadRegularFile(small, 16, why).value_or(""), "{}");
    // The file holds two bytes, so a limit of 1 refuses it where 16 let it through.
    EXPECT_FALSE(Files::ReadRegularFile(small, 1, why));
    EXPECT_NE(why.find("is larger than"), std::string::npos);
    for (const char* path : {"/dev/zero", "/dev/urandom", "/tmp"}) {
        EXPECT_FALSE(Files::ReadRegularFile(path, 1 << 20, why)) << path;
        EXPECT_EQ(why, std::string(path) + " is not a regular file");
    }
    EXPECT_FALSE(Files::ReadRegularFile(Files::Join(h.dataDir(), "missing"), 1 << 20, why));
    EXPECT_NE(why.find("does not exist"), std::string::npos);
}

TEST(Files, AFolderIsTakenByOneProcessAtATime) {
    test::Harness h;
    // The holder reports its result through `ready` and then blocks on `done` until the parent
    // writes to it.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t holder = fork();
    if (holder == 0) {
        char c = Files::LockFolder(h.dataDir()) ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(done[0], &c, 1);  // holds the folder until told to end
        // _exit skips destructors, so the child does not tear down the harness it shares with the
        // parent.
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    auto tryInChild = [&] {
        // Each attempt gets its own process, so a lock it wins ends with it.
        pid_t child = fork();
        if (child == 0) _exit(Files::LockFolder(h.dataDir()) ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(tryInChild());
    (void)!write(done[1], "x", 1);
    // The holder must have ended before the next attempt, or its lock could still be in force.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(tryInChild());  // released when its holder ended
}

TEST(Resources, ContentPathsStayInsideTheContentFolders) {
    test::Harness h;
    EXPECT_TRUE(Resources::IsContentPath("Sounds/click.wav"));
    for (const char* path : {"/etc/passwd", "../secrets", "Sounds/../../x"}) {
        EXPECT_FALSE(Resources::IsContentPath(path)) << path;
        EXPECT_FALSE(Resources::Locate(path, {})) << path;
    }
    // Each of the three paths is refused twice above but counted once in the log.
    EXPECT_EQ(h.log.Count("Refused a path that leaves the content folders"), 3);
}
