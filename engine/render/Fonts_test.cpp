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

TEST(Fonts, RememberedWidthsKeepFaceSizeAndTextApart) {
    Fonts fonts;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);  // the second pass answers from what the first measured
        int small = fonts.Width(FontFace::Main, 20, "Hola"), large = fonts.Width(FontFace::Main, 40, "Hola");
        EXPECT_GT(small, 0);
        EXPECT_NEAR(large, 2 * small, 4);
        EXPECT_LT(fonts.Width(FontFace::Main, 20, "Hol"), small);
        EXPECT_NE(fonts.Width(FontFace::Fallback, 20, "Hola"), small);
    }
}

}  // namespace
}  // namespace engine
