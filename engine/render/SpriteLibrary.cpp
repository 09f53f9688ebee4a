/*
 * Turns manifest entries into pictures on demand and remembers the result. Loading runs each entry
 * through the same field parsers that the making step uses later, so an entry that reaches the map
 * has fields of the right type and Make reads them without testing again. What can still fail on
 * first use is a font without the picture or a file that does not load. The map of entries is the
 * shared state: LoadManifest and Register write it, Get fills in a sprite or a failed mark,
 * ReleaseUnused empties sprites again. The assets root goes in front of manifest and PNG paths
 * alike, so it has to be set before either is read.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/FrameBuffer.hpp"
#include "engine/render/Shape.hpp"

namespace engine {
namespace {

using nlohmann::json;
constexpr int kMaxShapeSide = 2048;

// Nothing comes back both for an absent key and for a bad value; `error`, untouched in the first
// case, tells them apart. The key is tested first because operator[] on a const json needs it to
// exist.
std::optional<Color> ColorField(const json& d, const char* key, std::string& error) {
    if (!d.contains(key)) return std::nullopt;
    std::optional<Color> c = d[key].is_string() ? ParseHexColor(d[key].get<std::string>()) : std::nullopt;
    if (!c) error = std::string("\"") + key + "\" is not a #RRGGBB colour";
    return c;
}

// The fallback is returned unchecked, so it may lie outside what a manifest can say: ParseShape's
// -1 for "radius" can only mean that the key was absent or refused, since negative numbers are
// errors.
float NumberField(const json& d, const char* key, float fallback, std::string& error) {
    if (!d.contains(key)) return fallback;
    // The type test has to come first: get<float>() throws on a string.
    if (!d[key].is_number() || d[key].get<float>() < 0) {
        error = std::string("\"") + key + "\" is not a number of pixels";
        return fallback;
    }
    return d[key].get<float>();
}

// The shape an entry describes; `error` says what is wrong when it is not usable.
Shape ParseShape(const json& d, std::string& error) {
    Shape shape;
    // Callers have made sure "shape" is there, but not that it is text; a value such as 5 becomes
    // "no kind" here and is quoted by dump() in the message.
    auto kind = d["shape"].is_string() ? Shape::KindNamed(d["shape"].get<std::string>()) : std::nullopt;
    if (!kind) {
        error = "unknown shape " + d["shape"].dump() +
                " (circle, square, rounded, triangle, star, x, heart, gradient, ring)";
        return shape;
    }
    shape.kind = *kind;
    shape.color = ColorField(d, "color", error).value_or(Color::White());
    shape.color2 = ColorField(d, "color2", error);
    shape.radius = NumberField(d, "radius", -1, error);
    shape.border = NumberField(d, "border", 0, error);
    if (d.contains("size")) {
        const json& s = d["size"];
        // The order matters: the array and length tests guard the indexing. Whole numbers only, so
        // [64, 32] passes and [64.0, 32] does not.
        bool ok = s.is_array() && s.size() == 2 && s[0].is_number_integer() && s[1].is_number_integer();
        int w = ok ? s[0].get<int>() : 0, h = ok ? s[1].get<int>() : 0;
        if (!ok || w < 1 || h < 1 || w > kMaxShapeSide || h > kMaxShapeSide) {
            error = "\"size\" is not [width, height] of 1 to " + std::to_string(kMaxShapeSide) + " pixels";
        } else {
            shape.width = w;
            shape.height = h;
        }
    }
    return shape;
}

// An absent "slice" gives nothing, not a zero border, which lets Make keep the border a shape
// worked out for itself.
std::optional<SliceBorder> SliceField(const json& d, std::string& error) {
    if (!d.contains("slice")) return std::nullopt;
    const json& s = d["slice"];
    if (!s.is_array() || s.size() != 4 ||
        !std::all_of(s.begin(), s.end(), [](auto& v) { return v.is_number(); })) {
        error = "\"slice\" is not [left, top, right, bottom]";
        return std::nullopt;
    }
    return SliceBorder{s[0].get<float>(), s[1].get<float>(), s[2].get<float>(), s[3].get<float>()};
}

// What is wrong with an entry, or nothing.
std::string Problem(const json& d) {
    if (!d.is_object()) return "an entry is an object";
    // Each contains() counts as 0 or 1. A misspelt kind gives 0 and an emoji with a shape gives 2;
    // without this test Make would quietly take the first kind it looks for.
    int kinds = d.contains("emoji") + d.contains("glyph") + d.contains("shape") + d.contains("png");
    if (kinds != 1) return "an entry has one of \"emoji\", \"glyph\", \"shape\" or \"png\"";
    // Later checks overwrite earlier ones, so an entry with a bad colour and a bad slice is
    // reported for the slice.
    std::string error;
    for (const char* key : {"emoji", "glyph"})
        if (d.contains(key) && (!d[key].is_string() || d[key].get<std::string>().empty()))
            error = std::string("\"") + key + "\" is not a text";
    // The parsers are called here for their `error` alone and the values are dropped; Make parses
    // again when the picture is wanted.
    if (d.contains("glyph")) ColorField(d, "color", error);
    if (d.contains("png") && (!d["png"].is_string() || d["png"].get<std::string>().empty()))
        error = "\"png\" is not a path";
    else if (d.contains("png") && !Resources::IsContentPath(d["png"].get<std::string>()))
        error = "\"png\" leaves the content folders";
    if (d.contains("shape")) ParseShape(d, error);
    SliceField(d, error);
    return error;
}

// The smallest rectangle holding every visible pixel.
IntRect VisibleBounds(const PixelImage& image) {
    // The box starts inside out, so the first visible pixel sets all four sides and x1 stays -1
    // when there is none. Any alpha above 0 counts, soft edges included. Columns 3 to 7 give a
    // width of 7 - 3 + 1 = 5.
    int x0 = image.Width(), y0 = image.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y) >> 24) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return x1 < 0 ? IntRect{} : IntRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

bool SpriteLibrary::LoadManifest(const std::string& relativePath) {
    std::string path = (std::filesystem::path(assetsRoot_) / relativePath).string();
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, "SpriteLibrary.LoadManifest")) return false;
    auto parsed = ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A failed parse becomes a null value, which the object test below refuses just as it does an
    // array.
    json manifest = parsed ? std::move(*parsed) : json();
    if (!manifest.is_object()) {
        Log::Error("[SpriteLibrary.LoadManifest] " + path + " is not a JSON object of name: entry");
        return false;
    }
    for (auto& [name, description] : manifest.items()) {
        if (std::string problem = Problem(description); !problem.empty()) {
            Log::Error("[SpriteLibrary.LoadManifest] " + path + ": sprite \"" + name +
                       "\" skipped: " + problem);
            // A bad entry leaves an earlier good one of the same name in place.
            continue;
        }
        if (entries_.contains(name))
            Log::Warning("[SpriteLibrary.LoadManifest] " + path + " replaces sprite \"" + name + "\"");
        // The whole entry is replaced, which also clears a failed mark, so the next Get tries
        // again. Whoever holds the old sprite keeps it.
        entries_[name] = Entry{std::make_shared<const json>(description), nullptr, false};
    }
    return true;
}

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::Warning("[SpriteLibrary.Get] no sprite named \"" + name + "\"; add it to a manifest under " +
                     (assetsRoot_.empty() ? std::string("the assets folder") : assetsRoot_));
        return nullptr;
    }
    Entry& entry = it->second;
    // The failed mark stops a broken picture from being tried, and reported, at every call; it
    // lasts until the name is loaded or registered anew.
    if (!entry.sprite && !entry.failed) {
        entry.sprite = Make(name, *entry.description);
        entry.failed = !entry.sprite;
    }
    return entry.sprite;
}

// A count of 1 means the library's own pointer is the last. Only holders of the Sprite count:
// someone who kept just its texture keeps those pixels, but a later Get makes a second texture.
int SpriteLibrary::ReleaseUnused() {
    int released = 0;
    for (auto& [name, entry] : entries_)
        if (entry.description && entry.sprite && entry.sprite.use_count() == 1) {
            entry.sprite.reset();
            ++released;
        }
    return released;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

std::shared_ptr<Sprite> SpriteLibrary::Register(const std::string& name, std::shared_ptr<Texture2D> texture,
                                                SliceBorder border, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>(Sprite{name, std::move(texture), border, pivot});
    // The null description marks the sprite as one that cannot be made again, which is what
    // ReleaseUnused looks at.
    entries_[name] = Entry{nullptr, sprite, false};
    return sprite;
}

std::shared_ptr<Texture2D> SpriteLibrary::MakeEmoji(const std::string& utf8) {
    return MakeSquare(fonts_.Render(FontFace::Emoji, Fonts::kEmojiSize, utf8, {255, 255, 255, 255}));
}

std::shared_ptr<Texture2D> SpriteLibrary::MakeGlyph(const std::string& utf8, Color color) {
    return MakeSquare(fonts_.Render(FontFace::Main, kGlyphSize, utf8, Color32::From(color)));
}

std::shared_ptr<Texture2D> SpriteLibrary::MakeSquare(const PixelImage& glyph) {
    IntRect visible = VisibleBounds(glyph);
    // Nothing visible is how a font without the picture shows itself; Make turns the null into an
    // error.
    if (visible.Empty()) return nullptr;
    int side = std::max(visible.width, visible.height);
    // Dividing first keeps the margin even on both sides: 100 gives 6 * 2, so 112 with 6 pixels at
    // each edge. Sides under 16 get none.
    side += side / 16 * 2;
    FrameBuffer square(side, side);
    square.Blit(glyph, visible, (side - visible.width) / 2, (side - visible.height) / 2, Color::White());
    return std::make_shared<Texture2D>(side, side, square.Image().ToRgba());
}

std::shared_ptr<Sprite> SpriteLibrary::Make(const std::string& name, const json& d) {
    std::string error;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    if (d.contains("emoji")) {
        sprite->texture = MakeEmoji(d["emoji"].get<std::string>());
        if (!sprite->texture) error = "the emoji font has no picture for " + d["emoji"].get<std::string>();
    } else if (d.contains("glyph")) {
        sprite->texture =
            MakeGlyph(d["glyph"].get<std::string>(), ColorField(d, "color", error).value_or(Color::White()));
        if (!sprite->texture) error = "the fonts have no letters for " + d["glyph"].get<std::string>();
    } else if (d.contains("shape")) {
        Shape shape = ParseShape(d, error);
        sprite->texture = std::make_shared<Texture2D>(shape.Paint());
        sprite->border = shape.Slice();
    } else {
        // The texture is handed to the sprite only once loaded, so a null texture below means
        // failure for every kind.
        auto texture = std::make_shared<Texture2D>();
        std::string path = (std::filesystem::path(assetsRoot_) / d["png"].get<std::string>()).string();
        if (texture->LoadImageFile(path))
            sprite->texture = texture;
        else
            error = "cannot load " + path;
    }
    // Comes after the kinds so that a written "slice" wins over the shape's own border.
    if (auto slice = SliceField(d, error)) sprite->border = *slice;
    if (!sprite->texture) {
        Log::Error("[SpriteLibrary.Get] sprite \"" + name + "\": " + error);
        return nullptr;
    }
    return sprite;
}

}  // namespace engine
