/*
 * Exercises the public helpers of Utilities: the shuffles by counting outcomes under a fixed seed,
 * the pure functions through small tables of cases, and the rectangle and label helpers on real UI
 * objects. The last group builds a scene through the harness and steps it once before measuring.
 * The label test also needs a component to run the routine and a further step to let it finish.
 */
#include "shell/layout/Utilities.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/Application.hpp"
#include "engine/core/Random.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using Tumblewick::Utilities;

TEST(Utilities, ShuffleKeepsTheItemsAndGivesEveryOrderAChance) {
    // Every shuffle seeds its own generator from the engine's source, so fixing that source makes
    // the counts below repeatable.
    engine::Random::Seed(7);
    int swapped = 0;
    constexpr int kRuns = 4000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> pair{1, 2};
        Utilities::Shuffle(pair);
        swapped += pair[0] == 2;
    }
    // Either order is expected in 2000 of the 4000 runs. The tolerance of 400 is about twelve
    // standard deviations, so only a real bias can fail it.
    EXPECT_NEAR(swapped, kRuns / 2, kRuns / 10);

    std::array<int, 6> items{0, 1, 2, 3, 4, 5};
    // Indexed by the value that came first. An even shuffle of six items over 600 runs puts each
    // in front about 100 times, so the floor of 50 leaves ample room.
    std::array<int, 6> firstSeen{};
    for (int i = 0; i < 600; ++i) {
        Utilities::Shuffle(items);
        // Sorting a copy shows that no item was lost or doubled, while `items` keeps its shuffled
        // order for the count below and for the next run.
        auto sorted = items;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
        ++firstSeen[items[0]];
    }
    for (int count : firstSeen) EXPECT_GT(count, 50);

    // Sizes 0 and 1 must skip the loop altogether; with no items, n - 1 would wrap round to a huge
    // unsigned index.
    std::vector<int> none, one{9};
    Utilities::Shuffle(none);
    Utilities::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(Utilities, ShuffleChildrenMovesEveryChildSomewhere) {
    engine::test::Harness h;
    engine::Random::Seed(3);
    GameObject* parent = GameObject::Create("parent");
    for (int i = 0; i < 4; ++i) GameObject::Create(std::to_string(i), parent);
    // The children are named by digit, so the name of the last child serves as the index here. The
    // order carries over from one run to the next.
    std::array<int, 4> lastSeen{};
    for (int run = 0; run < 400; ++run) {
        Utilities::ShuffleChildren(parent);
        ASSERT_EQ(parent->childCount(), 4);
        std::vector<std::string> names;
        for (auto& c : parent->children()) names.push_back(c->name());
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3"}));
        ++lastSeen[std::stoi(parent->GetChild(3)->name())];
    }
    for (int count : lastSeen) EXPECT_GT(count, 40);
    // A null parent must end the call with a log entry instead of a crash.
    Utilities::ShuffleChildren(nullptr);
    EXPECT_TRUE(h.log.Contains("[Utilities.ShuffleChildren]"));
}

TEST(Utilities, RemapsClampedAndUnclamped) {
    EXPECT_FLOAT_EQ(Utilities::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Utilities::Remap(15, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(Utilities::Remap(-5, 0, 10, 100, 200), 100);
    EXPECT_FLOAT_EQ(Utilities::Remap(5, 10, 0, 100, 200), 150);  // a reversed source range
    // Values below, at and above an empty source range all land on the start of the target, 7.
    for (float x : {-10.0f, 3.0f, 99.0f}) EXPECT_FLOAT_EQ(Utilities::Remap(x, 3, 3, 7, 9), 7);
    // 15 lies 1.5 ranges along, so 1.5 * 100 + 100 = 250; -5 gives -0.5 * 100 + 100 = 50.
    EXPECT_FLOAT_EQ(Utilities::RemapUnclamped(15, 0, 10, 100, 200), 250);
    EXPECT_FLOAT_EQ(Utilities::RemapUnclamped(-5, 0, 10, 100, 200), 50);
}

TEST(Utilities, FindsTheTextBetweenMarkers) {
    struct Case {
        const char *input, *from, *to, *expected;
    };
    // An empty result stands for a missing marker, markers in the wrong order or nothing between
    // them; the helper does not tell these apart. Only the first row needs to name Case, as the
    // list's type is deduced from it.
    for (Case c : {Case{"a[b]c", "[", "]", "b"},
                   {"a]b[c", "[", "]", ""},
                   {"a]b[c]", "[", "]", "c"},
                   {"key=<<value>> and <<more>>", "<<", ">>", "value"},
                   {"none here", "[", "]", ""},
                   {"[open", "[", "]", ""},
                   {"[]", "[", "]", ""}})
        EXPECT_EQ(Utilities::GetStringBetweenStrings(c.input, c.from, c.to), c.expected) << c.input;
}

TEST(Utilities, EncodesUtf8AsBase64) {
    struct Case {
        const char *in, *out;
    };
    // The lengths cover whole groups of three bytes as well as one or two bytes left over. "ñ" is
    // two bytes above 0x7F in UTF-8, which checks that bytes are handled as unsigned.
    for (Case c : {Case{"", ""},
                   {"f", "Zg=="},
                   {"fo", "Zm8="},
                   {"foo", "Zm9v"},
                   {"foobar", "Zm9vYmFy"},
                   {"ñ", "w7E="},
                   {"Tumblewick!", "VHVtYmxld2ljayE="}})
        EXPECT_EQ(Utilities::Encode64String(c.in), c.out) << c.in;
}

TEST(Utilities, RelativeAnchoredPositionsAcrossParents) {
    engine::test::Harness h;
    engine::Screen::SetSize(800, 600);
    RectTransform *from = nullptr, *to = nullptr;
    h.BuildScene([&] {
        GameObject* canvas = engine::test::MakeCanvas();
        GameObject* left = engine::test::MakeRect("left", canvas, {50, 100, 300, 300}, false);
        GameObject* right = engine::test::MakeRect("right", canvas, {400, 50, 300, 400}, false);
        from = RectTransform::Of(engine::test::MakeRect("from", left, {20, 40, 60, 60}));
        to = RectTransform::Of(engine::test::MakeRect("to", right, {10, 10, 80, 40}));
    });
    h.Step();
    Vec2 p = Utilities::GetRelativeAnchoredPosition(from, to);
    // Placed there, `to` sits exactly where `from` is.
    to->setAnchoredPosition(p);
    EXPECT_NEAR(to->position().x, from->position().x, 1e-3);
    EXPECT_NEAR(to->position().y, from->position().y, 1e-3);

    // The round trip above moved `to`, so it goes back to its built position before the distances
    // are worked out.
    to->setAnchoredPosition({10, 10});
    // from's pivot (lower-left) is at screen (70, 140); to's (at (410, 60)) would have to move by (-340, 80).
    Vec2 expected = Vec2(10, 10) - Utilities::GetRelativeAnchoredPosition(from, to);
    EXPECT_NEAR(expected.x, 340, 1e-3);
    EXPECT_NEAR(expected.y, -80, 1e-3);
    // The offset is (340, -80), whose length is about 349.3; the X and Y variants below drop the
    // sign.
    EXPECT_NEAR(Utilities::DistanceBetweenRectTransforms(to, from), std::hypot(340.0f, 80.0f), 1e-3);
    EXPECT_NEAR(Utilities::DistanceBetweenRectTransformsX(to, from), 340, 1e-3);
    EXPECT_NEAR(Utilities::DistanceBetweenRectTransformsY(to, from), 80, 1e-3);
    EXPECT_EQ(Utilities::DistanceBetweenRectTransforms(nullptr, from), 0);
}

TEST(Utilities, NormalizeTextSizeGivesEveryLabelTheSmallestFit) {
    engine::test::Harness h;
    engine::Screen::SetSize(800, 600);
    std::vector<engine::Handle<engine::Text>> labels;
    engine::Component* runner = nullptr;
    h.BuildScene([&] {
        GameObject* canvas = engine::test::MakeCanvas();
        runner = canvas->AddComponent<engine::Component>();
        const char* texts[] = {"Hi", "A much longer label that needs a small size", "Medium text"};
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::test::MakeRect("label" + std::to_string(i), canvas,
                                              {10, 10.0f + 60 * i, 200, 50}, false);
            auto* t = go->AddComponent<engine::Text>();
            t->text = texts[i];
            // Starting at 30 within a range of 8 to 60 lets a label grow or shrink, so the final
            // size must come from fitting.
            t->fontSize = 30;
            t->resizeTextMinSize = 8;
            t->resizeTextMaxSize = 60;
            labels.emplace_back(t);
        }
    });
    h.Step();
    // The expected size is measured the way the routine does it. Best fit is then switched off
    // again, so that finding it on later proves the routine did it.
    int smallest = 1000;
    for (auto& l : labels) {
        l->resizeTextForBestFit = true;
        smallest = std::min(smallest, l->fittedFontSize());
        l->resizeTextForBestFit = false;
    }
    // If the smallest fit were 30 already, the final sizes would match without the routine doing
    // anything.
    ASSERT_LT(smallest, 30);

    // The routine runs up to its wait as soon as it is started, which is why best fit can be
    // checked before the next step.
    runner->StartCoroutine(Utilities::NormalizeTextSize(labels));
    EXPECT_TRUE(labels[0]->resizeTextForBestFit);  // fitting during the frame
    h.Step();
    for (auto& l : labels) {
        EXPECT_FALSE(l->resizeTextForBestFit);
        EXPECT_EQ(l->fontSize, smallest);
    }

    runner->StartCoroutine(Utilities::NormalizeTextSize({}));  // an empty list changes nothing
    h.Step();
}
