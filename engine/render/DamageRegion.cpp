/*
 * Collects changed rectangles as marks on a grid of tiles and turns the marks back into a short
 * list of rectangles. Reset must size the grid before Add can mark anything, and marks pile up
 * until the next Reset.
 */
#include "engine/render/DamageRegion.hpp"

namespace engine {

void DamageRegion::Reset(int width, int height) {
    width_ = std::max(0, width), height_ = std::max(0, height);
    // Rounded up so that a partial tile at the edge counts: 100 pixels give (100 + 31) / 32 = 4
    // columns.
    columns_ = (width_ + kTile - 1) / kTile, rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, false);
    marked_ = 0;
}

void DamageRegion::Add(IntRect rect) {
    // Clipping keeps the tile indices below within the grid.
    rect = rect.Intersect({0, 0, width_, height_});
    if (rect.Empty()) return;
    // The last pixel, not the end, picks the last tile: x 30 with width 2 ends at 32 and stays in
    // column 0, while width 4 reaches column 1.
    for (int row = rect.y / kTile; row <= (rect.yMax() - 1) / kTile; ++row)
        for (int column = rect.x / kTile; column <= (rect.xMax() - 1) / kTile; ++column) {
            std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
            // Counts a tile only once however many rectangles touch it, which Empty and All rely
            // on.
            if (!tiles_[tile]) ++marked_;
            tiles_[tile] = true;
        }
}

std::vector<IntRect> DamageRegion::Rectangles() const {
    std::vector<IntRect> done, open;  // open: rectangles that reach the row above
    // The extra pass at row == rows_ finds no runs, so it moves the rectangles still open into
    // `done`.
    for (int row = 0; row <= rows_; ++row) {
        std::vector<IntRect> runs;
        for (int column = 0; row < rows_ && column < columns_;) {
            auto marked = [&](int c) { return tiles_[static_cast<std::size_t>(row) * columns_ + c]; };
            if (!marked(column)) {
                ++column;
                continue;
            }
            int first = column;
            while (column < columns_ && marked(column)) ++column;
            runs.push_back({first * kTile, row * kTile, (column - first) * kTile, kTile});
        }
        std::vector<IntRect> next;
        for (IntRect run : runs) {
            // Only an exact match in x and width grows downwards; otherwise the run starts a new
            // rectangle, so results never overlap.
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const IntRect& r) { return r.x == run.x && r.width == run.width; });
            if (same != open.end()) {
                same->height += kTile;
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back(run);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Tiles may stick out past the frame: a full 100 by 40 frame gives {0, 0, 128, 64}, cut here
    // to {0, 0, 100, 40}.
    for (IntRect& r : done) r = r.Intersect({0, 0, width_, height_});
    return done;
}

}  // namespace engine
