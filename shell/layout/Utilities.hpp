// List and child shuffles, value remapping, distances between UI rectangles that live under different
// parents, a text-between-markers helper, a font-size equaliser for a group of labels, and Base64.
// Only the shuffles, the equaliser and nothing else change what they are given.
#pragma once
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Tumblewick {

class Utilities {
  public:
    // Fisher-Yates in place on any indexable list, with a generator of its own for the call (seeded
    // from the engine's source, so a seeded run shuffles the same way).
    template <class List>
    static void Shuffle(List& list) {
        std::mt19937 generator = CallGenerator();
        std::size_t n = list.size();
        while (n > 1) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
    // From the last child down to the second, each child is moved to a random sibling index at or
    // before its own.
    static void ShuffleChildren(engine::GameObject* parent);

    // `value` mapped from one range onto another, clamped to it; the start of the target range when
    // the source range is empty.
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
    // No clamp and no guard: callers pass a source range that is not empty.
    static float RemapUnclamped(float value, float fromMin, float fromMax, float toMin, float toMax);

    // Where `from` lies, as an anchored position in `to`'s parent space.
    static engine::Vec2 GetRelativeAnchoredPosition(const engine::RectTransform* from,
                                                    const engine::RectTransform* to);
    static float DistanceBetweenRectTransforms(const engine::RectTransform* a,
                                               const engine::RectTransform* b);
    static float DistanceBetweenRectTransformsX(const engine::RectTransform* a,
                                                const engine::RectTransform* b);
    static float DistanceBetweenRectTransformsY(const engine::RectTransform* a,
                                                const engine::RectTransform* b);

    // The text between the first `stringFrom` and the first `stringTo` after it; empty when either
    // is missing.
    static std::string GetStringBetweenStrings(const std::string& input, const std::string& stringFrom,
                                               const std::string& stringTo);

    // A routine that lets every label fit its text for a frame and then gives them all the smallest
    // size any of them chose.
    [[nodiscard]] static engine::Routine NormalizeTextSize(
        std::vector<engine::Handle<engine::Text>> TextList);

    static std::string Encode64String(const std::string& inputText);

  private:
    static std::mt19937 CallGenerator() { return std::mt19937(engine::Random::Generator()()); }
    static std::pair<bool, engine::Vec2> OffsetFromB(const engine::RectTransform* a,
                                                     const engine::RectTransform* b);
};

}  // namespace Tumblewick
