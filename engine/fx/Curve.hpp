// A value over normalized time given by keys, straight lines between them and flat beyond the ends
// (size over a particle's lifetime, for instance). An empty curve answers 0.
#pragma once
#include <algorithm>
#include <vector>

namespace engine {

struct CurveKey {
    float time;
    float value;
};

class Curve {
  public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    static Curve Constant(float value) { return Curve({{0, value}}); }
    static Curve Linear(float startValue, float endValue) { return Curve({{0, startValue}, {1, endValue}}); }

    void AddKey(float time, float value);
    const std::vector<CurveKey>& keys() const { return keys_; }
    float Evaluate(float time) const;

  private:
    std::vector<CurveKey> keys_;  // sorted by time
};

namespace detail {
// Piecewise-linear lookup over keys sorted by `time`: `get` reads a key's value, `mix` blends two.
template <class Key, class Get, class Mix>
auto SampleKeys(const std::vector<Key>& keys, float t, Get get, Mix mix) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    return mix(get(*lo), get(*hi), span > 0 ? (t - lo->time) / span : 0.0f);
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
}  // namespace detail

}  // namespace engine
