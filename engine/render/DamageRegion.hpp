// The part of a frame to draw again, gathered from rectangles on a grid of square tiles so that
// hundreds of small changes (a confetti burst) become a few rectangles to redraw and show.
#pragma once
#include <vector>

#include "engine/render/PixelImage.hpp"

namespace engine {

class DamageRegion {
  public:
    static constexpr int kTile = 32;

    // An empty region over a frame of width×height.
    void Reset(int width, int height);
    void Add(IntRect rect);
    void AddAll() { Add({0, 0, width_, height_}); }
    bool Empty() const { return marked_ == 0; }
    bool All() const { return marked_ == tiles_.size(); }
    // The marked tiles as rectangles inside the frame: runs along each row, joined with the rows
    // below while they span the same columns.
    std::vector<IntRect> Rectangles() const;

  private:
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<bool> tiles_;
    std::size_t marked_ = 0;
};

}  // namespace engine
