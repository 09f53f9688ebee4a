// The named pictures of the app: manifests under the assets folder name each sprite as an emoji, a
// generated shape or a PNG file; pictures are made on first use and kept while anything uses them (a
// scene change lets go of the rest). Code can add its own.
//   {"dog": {"emoji": "🐶"}, "ball": {"shape": "circle", "color": "#FF3B30", "size": [128, 128]},
//    "panel": {"shape": "rounded", "color": "#FFFFFF", "radius": 24, "border": 4, "color2": "#FFB300"},
//    "photo": {"png": "pictures/photo.png", "slice": [8, 8, 8, 8]}}
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Fonts.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class SpriteLibrary {
  public:
    explicit SpriteLibrary(Fonts& fonts) : fonts_(fonts) {}

    void SetAssetsRoot(std::string directory) { assetsRoot_ = std::move(directory); }
    const std::string& AssetsRoot() const { return assetsRoot_; }

    // Adds the entries of a manifest (path relative to the assets root). Bad entries are reported
    // and skipped; a name seen before is replaced. False when the file is missing or not JSON.
    bool LoadManifest(const std::string& relativePath);

    // nullptr, with a warning, for a name no manifest or code gave; nullptr, with an error (once),
    // when the picture cannot be made.
    std::shared_ptr<Sprite> Get(const std::string& name);
    bool Has(const std::string& name) const { return entries_.contains(name); }
    std::vector<std::string> Names() const;
    // Lets go of the pictures made from manifests that nothing but the library holds (the scene that
    // drew them is gone); they are made again if asked for. Pictures registered by code stay.
    // Answers how many were let go.
    int ReleaseUnused();

    // A picture made by code under a name (replacing any sprite of that name).
    std::shared_ptr<Sprite> Register(const std::string& name, std::shared_ptr<Texture2D> texture,
                                     SliceBorder border = {}, Vec2 pivot = {0.5f, 0.5f});

    // An emoji as a square picture with a small margin, at the colour emoji's native size.
    std::shared_ptr<Texture2D> MakeEmoji(const std::string& utf8);
    // Letters of the main face in one colour, as a square picture the same way (big letters and
    // numbers to show a child).
    std::shared_ptr<Texture2D> MakeGlyph(const std::string& utf8, Color color);
    static constexpr int kGlyphSize = 200;

  private:
    struct Entry {
        std::shared_ptr<const nlohmann::json> description;  // null for sprites registered by code
        std::shared_ptr<Sprite> sprite;
        bool failed = false;
    };
    std::shared_ptr<Sprite> Make(const std::string& name, const nlohmann::json& description);
    static std::shared_ptr<Texture2D> MakeSquare(const PixelImage& glyph);

    Fonts& fonts_;
    std::string assetsRoot_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
