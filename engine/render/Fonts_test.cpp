// Open fonts are bounded: the least recently used sizes close, the recent ones stay as they were.
#include "engine/render/Fonts.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Fonts, TrimClosesTheLeastRecentlyUsedSizesOnly) {
    Fonts fonts;
    for (int size = 10; size < 30; ++size) ASSERT_NE(fonts.Get(FontFace::Main, size), nullptr);
    TTF_Font* recent = fonts.Get(FontFace::Main, 12);  // used again: now among the most recent
    EXPECT_EQ(fonts.OpenCount(), 20u);
    fonts.Trim(4);
    EXPECT_EQ(fonts.OpenCount(), 4u);
    for (int size : {12, 27, 28, 29}) fonts.Get(FontFace::Main, size);
    EXPECT_EQ(fonts.OpenCount(), 4u) << "the four most recent stayed open";
    EXPECT_EQ(fonts.Get(FontFace::Main, 12), recent);
    EXPECT_GT(fonts.Width(FontFace::Main, 20, "Hola"), 0) << "a closed size opens again when asked for";
    EXPECT_EQ(fonts.OpenCount(), 5u);
    fonts.Trim(10);
    EXPECT_EQ(fonts.OpenCount(), 5u);
}

}  // namespace
}  // namespace engine
