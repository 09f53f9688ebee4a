/*
 * Holds the non-template helpers. The three distance functions go through OffsetFromB, which has
 * GetRelativeAnchoredPosition express one rectangle in the other's anchored space and then
 * subtracts. NormalizeTextSize is a coroutine that waits for the end of a frame, so its caller
 * must start it as a routine; the other functions finish within the call.
 */
#include "shell/layout/Utilities.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Check.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Tumblewick {
namespace {
// The pivot in the rectangle's own local coordinates: its fraction of the size, counted from the
// minimum corner. A width of 60, a pivot of 0.5 and an xMin of -30 give 0.
engine::Vec2 PivotOffset(const engine::RectTransform* r) {
    engine::Rect local = r->rect();
    return {local.width * r->pivot().x + local.xMin(), local.height * r->pivot().y + local.yMin()};
}
}  // namespace

void Utilities::ShuffleChildren(engine::GameObject* parent) {
    TW_CHECK(parent, "[Utilities.ShuffleChildren] no parent to shuffle");
    std::mt19937 generator = CallGenerator();
    for (int n = parent->childCount(); n >= 2; --n) {
        int index = std::uniform_int_distribution<int>(0, n - 1)(generator);
        parent->GetChild(n - 1)->SetSiblingIndex(index);
    }
}

float Utilities::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // The equality test keeps an empty source range from dividing by zero. A reversed range still
    // works: 5 in 10..0 gives -5 / -10 = 0.5.
    float t = fromMin == fromMax ? 0.0f : std::clamp((value - fromMin) / (fromMax - fromMin), 0.0f, 1.0f);
    return toMin + (toMax - toMin) * t;
}

float Utilities::RemapUnclamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

engine::Vec2 Utilities::GetRelativeAnchoredPosition(const engine::RectTransform* from,
                                                    const engine::RectTransform* to) {
    TW_CHECK(from && to, "[Utilities.GetRelativeAnchoredPosition] a rectangle is missing", engine::Vec2{});
    // Anchored positions under different parents cannot be compared directly, so the pivot of
    // `from` travels through screen space.
    engine::Vec2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, from->position()) + PivotOffset(from);
    engine::Vec2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, nullptr, local);
    // With `to` at (10, 10), a local point of (-340, 80) and a zero pivot offset, the result is
    // (-330, 90).
    return to->anchoredPosition() + local - PivotOffset(to);
}

std::pair<bool, engine::Vec2> Utilities::OffsetFromB(const engine::RectTransform* a,
                                                     const engine::RectTransform* b) {
    TW_CHECK(a && b, "[Utilities.DistanceBetweenRectTransforms] a rectangle is missing",
             std::pair{false, engine::Vec2{}});
    // `b` is converted into `a`'s space, not the reverse, so that both terms share one origin.
    return {true, a->anchoredPosition() - GetRelativeAnchoredPosition(b, a)};
}

float Utilities::DistanceBetweenRectTransforms(const engine::RectTransform* a,
                                               const engine::RectTransform* b) {
    auto [ok, d] = OffsetFromB(a, b);
    return ok ? d.Length() : 0.0f;
}

float Utilities::DistanceBetweenRectTransformsX(const engine::RectTransform* a,
                                                const engine::RectTransform* b) {
    // A failed check yields a zero offset, so the flag needs no test here.
    return std::abs(OffsetFromB(a, b).second.x);
}

float Utilities::DistanceBetweenRectTransformsY(const engine::RectTransform* a,
                                                const engine::RectTransform* b) {
    return std::abs(OffsetFromB(a, b).second.y);
}

std::string Utilities::GetStringBetweenStrings(const std::string& input, const std::string& stringFrom,
                                               const std::string& stringTo) {
    std::size_t start = input.find(stringFrom);
    if (start == std::string::npos) return "";
    start += stringFrom.size();
    // Searching from behind the opening marker skips earlier closing ones: "a]b[c]" gives "c".
    std::size_t end = input.find(stringTo, start);
    if (end == std::string::npos) return "";
    return input.substr(start, end - start);
}

// The list is taken by value so that the coroutine frame owns it across the wait; a reference
// could dangle.
engine::Routine Utilities::NormalizeTextSize(std::vector<engine::Handle<engine::Text>> TextList) {
    if (TextList.empty()) co_return;
    for (auto& label : TextList)
        if (label) label->resizeTextForBestFit = true;
    co_await engine::WaitForEndOfFrame();
    // If every handle is null this maximum is never written to a label, as the last pass skips
    // null handles too.
    int smallest = std::numeric_limits<int>::max();
    for (auto& label : TextList)
        if (label) smallest = std::min(smallest, label->fittedFontSize());
    for (auto& label : TextList) {
        if (!label) continue;
        label->resizeTextForBestFit = false;
        label->fontSize = smallest;
    }
}

std::string Utilities::Encode64String(const std::string& inputText) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((inputText.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < inputText.size(); i += 3) {
        std::size_t left = inputText.size() - i;
        // Without the unsigned cast, bytes from 0x80 up would sign-extend where char is signed and
        // spoil the higher bits.
        unsigned chunk = static_cast<unsigned char>(inputText[i]) << 16;
        if (left > 1) chunk |= static_cast<unsigned char>(inputText[i + 1]) << 8;
        if (left > 2) chunk |= static_cast<unsigned char>(inputText[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        // Missing bytes become padding: "f" (0x66) gives indices 25 and 32, then two pads, so
        // "Zg==".
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

}  // namespace Tumblewick
