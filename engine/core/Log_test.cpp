/*
 * Covers the check macro's logging, and the log's counting of repeats and rotation of its file,
 * using a real file in the harness's data folder.
 */
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include "engine/core/Check.hpp"
#include "engine/core/Files.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/LogCapture.hpp"

namespace {
int Guarded(int index) {
    // On failure it logs an error and returns the last argument from Guarded, so -2 answers -1 and
    // not -4.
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

TEST(Log, RepeatsOfOneKindAreCountedAndTheFileRotatesAtItsLimit) {
    engine::test::Harness h;
    std::string path = engine::Files::Join(h.dataDir(), "engine.log");
    engine::Log::SetFile(path, 4096);
    // The number stands in quotes, so all of these are one kind: 5 are written and 99995 counted.
    for (int i = 0; i < 100000; ++i)
        engine::Log::Warning("WARNING: Could not parse string \"" + std::to_string(i) +
                             "\" to Game Enum type.");
    engine::Log::Warning("[Other] a warning of another kind");
    for (int i = 0; i < 6; ++i) engine::Log::Warning("[Clip] Couldn't load 'click'");
    engine::Log::Warning("[Clip] Couldn't play 'song'");  // another kind, apostrophe and all
    engine::Log::WriteRepeatCounts();
    // Read before the Info lines below, whose rotations would push this text out of the file.
    auto text = engine::Files::ReadText(path).value_or("");
    EXPECT_EQ(h.log.Count("Could not parse string"), 100000);  // captured lines are all kept
    EXPECT_NE(text.find("99995 more lines like: warning: WARNING: Could not parse string"),
              std::string::npos);
    EXPECT_NE(text.find("another kind"), std::string::npos);
    EXPECT_NE(text.find("Couldn't play 'song'"), std::string::npos);
    // Info is never held back. At 20 bytes or more a line, this fills the 4096-byte file many
    // times over.
    for (int i = 0; i < 3000; ++i) engine::Log::Info("[Busy] line " + std::to_string(i));
    // The 200 leaves room for the line that crosses the limit.
    EXPECT_LE(engine::Files::SizeOf(path), 4096u + 200);
    EXPECT_TRUE(engine::Files::Exists(path + ".1"));
    EXPECT_LE(engine::Files::SizeOf(path + ".1"), 4096u + 200);
    // The log outlives the harness, so its file is closed here.
    engine::Log::SetFile("");
}
