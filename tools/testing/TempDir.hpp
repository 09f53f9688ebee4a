// A fresh directory per test under the system's temporary folder, removed again afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace content::testing {

// Gives a test its own directory, named after the test suite, the test and the process id, so that
// tests run side by side in several processes stay apart. It has to be constructed inside a
// running test, because GoogleTest's current_test_info() is null elsewhere.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            std::filesystem::temp_directory_path() / ("tw_content_" + std::string(info->test_suite_name()) +
                                                      "_" + info->name() + "_" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left; an absent path is no
        // error.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace content::testing
