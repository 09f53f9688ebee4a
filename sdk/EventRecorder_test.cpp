/*
 * Writes far more than a small limit holds and checks that one current and one old part remain.
 */
#include "sdk/EventRecorder.hpp"

#include <gtest/gtest.h>

#include "engine/core/Files.hpp"
#include "engine/testing/Harness.hpp"

TEST(EventRecorder, AFileAtItsLimitRotatesKeepingOneOldPart) {
    engine::test::Harness h;
    sdk::EventRecorder::SetFileLimit(2048);
    for (int i = 0; i < 1000; ++i)
        sdk::EventRecorder::Append("events.jsonl", "button_tap", {{"n", std::int64_t{i}}});
    // The limit is shared by the whole process, so it is put back for later tests.
    sdk::EventRecorder::SetFileLimit(sdk::EventRecorder::kFileLimit);
    std::string path = engine::Files::Join(h.dataDir(), "events.jsonl");
    // The 200 bytes allow for the record that crosses the limit.
    EXPECT_LT(engine::Files::SizeOf(path), 2048u + 200);
    EXPECT_LT(engine::Files::SizeOf(path + ".1"), 2048u + 200);
    EXPECT_FALSE(engine::Files::Exists(path + ".2"));
    auto last = engine::Files::ReadText(path).value_or("");
    EXPECT_NE(last.find("\"n\":999"), std::string::npos);  // the newest records are in the current file
}
