/*
 * Sorts colour and alpha keys apart and looks each list up on its own, so the two may differ in
 * number and times.
 */
#include "engine/fx/Gradient.hpp"

#include "engine/fx/Curve.hpp"

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : colors_(std::move(colorKeys)), alphas_(std::move(alphaKeys)) {
    detail::SortKeys(colors_);
    detail::SortKeys(alphas_);
}

Gradient Gradient::TwoColors(Color from, Color to) {
    // The alphas become keys of their own because Evaluate takes no alpha from colour keys.
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

Color Gradient::Evaluate(float time) const {
    // Whatever alpha this yields is overwritten below, even for the white default.
    Color c = colors_.empty() ? Color::White()
                              : detail::SampleKeys(
                                    colors_, time, [](const GradientColorKey& k) { return k.color; },
                                    [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    c.a = alphas_.empty() ? 1.0f
                          : detail::SampleKeys(
                                alphas_, time, [](const GradientAlphaKey& k) { return k.alpha; },
                                [](float a, float b, float f) { return math::Lerp(a, b, f); });
    return c;
}

}  // namespace engine
