// A colour over normalized time: colour keys and alpha keys, each blended in straight lines and held
// flat beyond its ends, as the particle colour gradients of the engine the games were written for.
// With no colour keys the colour is white; with no alpha keys it is opaque.
#pragma once
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is ignored: alpha keys carry the alpha
    float time;
};

struct GradientAlphaKey {
    float alpha;
    float time;
};

class Gradient {
  public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // From one colour (alpha included) to another.
    static Gradient TwoColors(Color from, Color to);

    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    Color Evaluate(float time) const;

  private:
    std::vector<GradientColorKey> colors_;  // sorted by time
    std::vector<GradientAlphaKey> alphas_;  // sorted by time
};

}  // namespace engine
