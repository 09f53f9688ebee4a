#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include "engine/core/Check.hpp"
#include "engine/testing/LogCapture.hpp"

namespace {
int Guarded(int index) {
    TW_CHECK(index >= 0, "[Guarded] negative index " + std::to_string(index), -1);
    return index * 2;
}
}  // namespace

TEST(Log, CheckLogsAndAnswersTheSafeValue) {
    engine::test::LogCapture log;
    EXPECT_EQ(Guarded(3), 6);
    EXPECT_FALSE(log.Contains("negative"));
    EXPECT_EQ(Guarded(-2), -1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].message, "[Guarded] negative index -2");
}
