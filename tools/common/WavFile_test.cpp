// WAV files written and read back, clamping at full scale, and files other writers leave behind.
#include "tools/common/WavFile.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/common/ToolLog.hpp"
#include "tools/testing/TempDir.hpp"

namespace content {
namespace {

TEST(WavFile, WritesAndReadsBackMono16BitSamples) {
    testing::TempDir dir;
    const WavData written{44100, {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 1.0f}};
    ASSERT_TRUE(WavFile::Write(dir / "a.wav", written));
    const auto read = WavFile::Read(dir / "a.wav");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sampleRate, 44100);
    ASSERT_EQ(read->samples.size(), written.samples.size());
    for (size_t i = 0; i < written.samples.size(); ++i)
        EXPECT_NEAR(read->samples[i], written.samples[i], 1.0 / 16384);
    EXPECT_EQ(std::filesystem::file_size(dir / "a.wav"), 44u + 2 * written.samples.size());
}

// Both samples come back as about 0.99997 in size with their signs kept. A wrapped value would
// show up with the wrong sign or far from full scale.
TEST(WavFile, ClampsSamplesBeyondFullScaleInsteadOfWrapping) {
    testing::TempDir dir;
    ASSERT_TRUE(WavFile::Write(dir / "loud.wav", {22050, {1.7f, -3.0f}}));
    const auto read = WavFile::Read(dir / "loud.wav");
    ASSERT_TRUE(read);
    EXPECT_GT(read->samples[0], 0.99f);
    EXPECT_LT(read->samples[1], -0.99f);
}

TEST(WavFile, ReadsADataChunkWhoseSizeRunsPastTheFile) {
    testing::TempDir dir;
    ASSERT_TRUE(WavFile::Write(dir / "s.wav", {22050, {0.1f, 0.2f, 0.3f}}));
    // A streaming writer that never patched its header leaves the largest size in place.
    std::fstream file(dir / "s.wav", std::ios::in | std::ios::out | std::ios::binary);
    // Offset 40 holds the data chunk's size: 12 bytes of RIFF header, 24 of format chunk and 4 of
    // "data" come before it. The bytes written are 0x7fffffff in little-endian order.
    file.seekp(40);
    file.write("\xff\xff\xff\x7f", 4);
    // Closing flushes the patch to disk before Read opens the same file.
    file.close();
    const auto read = WavFile::Read(dir / "s.wav");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->samples.size(), 3u);
}

TEST(WavFile, RejectsMissingForeignAndStereoFiles) {
    testing::TempDir dir;
    std::ofstream(dir / "text.wav") << "not a sound at all, only words";
    std::string stereo = "RIFF....WAVEfmt ";
    // A 16-byte format chunk with format 1, two channels and 16 bits, so the channel count is what
    // gets it refused.
    const char format[] = {16, 0, 0, 0, 1, 0, 2, 0, 0x44, (char)0xac, 0, 0, 0, 0, 0, 0, 4, 0, 16, 0};
    stereo.append(format, sizeof format);
    std::ofstream(dir / "stereo.wav", std::ios::binary) << stereo;
    for (const char* name : {"missing.wav", "text.wav", "stereo.wav"}) {
        // The count is taken anew for each file, because the log is shared by the whole process;
        // each refusal must add exactly one error.
        const int errors = ToolLog::ErrorCount();
        EXPECT_FALSE(WavFile::Read(dir / name)) << name;
        EXPECT_EQ(ToolLog::ErrorCount(), errors + 1) << name;
    }
    EXPECT_TRUE(ToolLog::Contains("is not mono 16-bit PCM"));
}

}  // namespace
}  // namespace content
