// A snack's pictures, from whole to almost gone, one per stage of being eaten.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Tumblewick::Games::AnimalCare {

struct AnimalCare_TreatSprites {
    std::vector<std::string> _frames;

    int TotalFrameCount() const { return static_cast<int>(_frames.size()); }
    // Empty when the snack has no such frame (it is gone).
    std::string GetFrame(int idx) const {
        return idx >= 0 && idx < TotalFrameCount() ? _frames[static_cast<std::size_t>(idx)] : std::string();
    }
};

using AnimalCare_TreatSpritesPtr = std::shared_ptr<const AnimalCare_TreatSprites>;

}  // namespace Tumblewick::Games::AnimalCare
