// Programs run with an argument vector: exit status, verbatim arguments, and programs that do not exist.
#include "tools/common/RunProgram.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/common/ToolLog.hpp"
#include "tools/testing/TempDir.hpp"

namespace content {
namespace {

TEST(RunProgram, ReturnsTheProgramsExitStatus) {
    EXPECT_EQ(RunProgram({"/bin/true"}), 0);
    EXPECT_EQ(RunProgram({"/bin/false"}), 1);
}

TEST(RunProgram, HandsEveryArgumentOverUnparsed) {
    testing::TempDir dir;
    const std::string trap = dir / "ran";
    const std::string hostile =
        "it's \"$(touch " + trap + ")\" `touch " + trap + "`; touch " + trap + " | * $HOME";
    // The shell here only prints its $1: the hostile text must reach it as one exact argument and run
    // nothing.
    const std::string out = dir / "out";
    EXPECT_EQ(RunProgram({"/bin/sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", hostile, out}), 0);
    std::ifstream file(out);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), hostile);
    EXPECT_FALSE(std::filesystem::exists(trap));
}

TEST(RunProgram, AMissingProgramIsReportedNotFatal) {
    const int errors = ToolLog::ErrorCount();
    EXPECT_EQ(RunProgram({"/no/such/program", "x"}), -1);
    EXPECT_EQ(RunProgram({}), -1);
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 2);
    EXPECT_TRUE(ToolLog::Contains("cannot start /no/such/program"));
}

}  // namespace
}  // namespace content
