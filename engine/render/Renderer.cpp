/*
 * Draw calls become DrawCommands, and Submit either runs each on the frame buffer at once or, with
 * damage tracking, keeps it in commands_. EndFrame then compares commands_ with last_, the
 * previous frame's list, redraws the rectangles that differ and swaps the lists. The expected
 * order is InitWindow or InitHeadless, then BeginFrame, the draws and EndFrame for each frame.
 * Kept draws hold plain pointers to pictures, so those pictures have to live until EndFrame has
 * run them.
 */
#include "engine/render/Renderer.hpp"

#include <unordered_map>

#include "engine/core/Check.hpp"

namespace engine {

// fonts_ is declared before sprites_ and text_ in the class, so it is already constructed when
// they receive it; members initialise in declaration order, not in the order written here.
Renderer::Renderer(std::string assetsRoot) : sprites_(fonts_), text_(fonts_) {
    sprites_.SetAssetsRoot(std::move(assetsRoot));
}

bool Renderer::InitWindow(const std::string& title, int width, int height) {
    TW_CHECK(width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide,
             "[Renderer.InitWindow] bad window size " + std::to_string(width) + "x" + std::to_string(height),
             false);
    if (!video_.Open(title, width, height)) return false;
    // The frame takes the size the device reports, not the one asked for, because BeginFrame
    // compares against that same value.
    IntRect size = video_.Size();
    frame_.Resize(size.width, size.height);
    return true;
}

bool Renderer::InitHeadless(int width, int height) {
    TW_CHECK(width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide,
             "[Renderer.InitHeadless] bad frame size " + std::to_string(width) + "x" + std::to_string(height),
             false);
    // ScreenSize, BeginFrame and EndFrame choose between window and memory by video_.IsOpen(), so
    // a window from an earlier InitWindow must go before the frame gets its own size.
    video_.Close();
    frame_.Resize(width, height);
    return true;
}

void Renderer::Shutdown() {
    video_.Close();
    frame_.Resize(0, 0);
    clips_.clear();
}

Vec2 Renderer::ScreenSize() const {
    // While a window is being resized this can differ from the frame's size until the next
    // BeginFrame catches up.
    IntRect size = video_.IsOpen() ? video_.Size() : frame_.Image().Bounds();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void Renderer::SetDamageTracking(bool on) {
    tracking_ = on;
    // With both lists emptied there is nothing to compare against, so the next tracked frame has
    // to be drawn whole; otherwise pixels left by frames drawn at once would stay wherever no new
    // draw lands.
    whole_ = true;
    commands_.clear();
    last_.clear();
}

void Renderer::BeginFrame(Color clear) {
    if (video_.IsOpen()) {
        IntRect size = video_.Size();
        if (size.width != frame_.Width() || size.height != frame_.Height()) {
            frame_.Resize(size.width, size.height);
            // The bounds kept in last_ belong to the old size and cannot tell what to redraw at
            // the new one.
            whole_ = true;
        }
    }
    if (!clips_.empty()) {
        Log::Warning("[Renderer.BeginFrame] " + std::to_string(clips_.size()) +
                     " clip rectangle(s) never popped");
        // A leftover rectangle would go on cutting every draw of the new frame through
        // CurrentClip.
        clips_.clear();
    }
    clear_ = clear;
    owner_ = nullptr;
    ++frames_;
    // Draws submitted after the last EndFrame are dropped here when tracking is on.
    commands_.clear();
    // Only what tells one frame from the next is kept from the last one: its pictures may go.
    for (DrawCommand& c : last_) c.image = nullptr, c.keep.reset();
    // When tracking, the frame must keep its old pixels: EndFrame repairs just the damaged parts
    // and clears inside those where needed.
    if (tracking_) return;
    frame_.SetClip(frame_.Image().Bounds());
    frame_.Clear(clear);
}

namespace {
// Runs one command, limited to `area` as well as its own clip. The frame's clip stays changed
// afterwards, so EndFrame sets it back to the full bounds when its loop is done.
void Execute(FrameBuffer& frame, const DrawCommand& c, IntRect area) {
    frame.SetClip(c.clip.Intersect(area));
    switch (c.kind) {
        case DrawCommand::Kind::Fill:
            frame.FillRect(c.at, c.color);
            return;
        case DrawCommand::Kind::RoundedFill:
            frame.FillRoundedRect(c.where, c.radius, c.color);
            return;
        case DrawCommand::Kind::Blit:
            frame.Blit(*c.image, c.src, c.at.x, c.at.y, c.color, c.flipX, c.flipY, c.opaque);
            return;
        case DrawCommand::Kind::Scaled:
            frame.BlitScaled(*c.image, c.src, c.at, c.color, c.flipX, c.flipY);
            return;
        case DrawCommand::Kind::Rotated:
            frame.BlitRotated(*c.image, c.src, c.where, c.degrees, c.pivot, c.color, c.flipX, c.flipY);
            return;
        case DrawCommand::Kind::Radial:
            frame.BlitRadial(*c.image, c.at.x, c.at.y, c.amount, c.origin, c.clockwise, c.color);
            return;
    }
}

// Each drawable's draws follow one another; a run is one drawable's stretch of them.
struct Run {
    // The owner serves here as an identity to compare and is not dereferenced. The range is
    // half-open: `end` is one past the last command.
    const void* owner;
    std::size_t begin, end;
};
// Groups neighbouring commands with the same owner. Owners A A B A give three runs, [0,2), [2,3)
// and [3,4), so an owner whose draws are interrupted appears more than once.
std::vector<Run> Runs(const std::vector<DrawCommand>& commands) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (runs.empty() || runs.back().owner != commands[i].owner) runs.push_back({commands[i].owner, i, i});
        runs.back().end = i + 1;
    }
    return runs;
}
}  // namespace

void Renderer::FindDamage() {
    region_.Reset(frame_.Width(), frame_.Height());
    // A new clear colour changes every pixel that no draw hides, which comparing commands would
    // not reveal.
    if (whole_ || !(clear_ == lastClear_)) {
        region_.AddAll();
        return;
    }
    std::vector<Run> before = Runs(last_), now = Runs(commands_);
    // Marks an owner that had several runs last frame. Its runs cannot be paired one to one, so
    // its old and new ones are all counted as damage.
    constexpr std::size_t kTwice = static_cast<std::size_t>(-1);
    std::unordered_map<const void*, std::size_t> where;  // owner → its run last frame
    for (std::size_t i = 0; i < before.size(); ++i) {
        auto [it, first] = where.emplace(before[i].owner, i);
        if (!first) it->second = kTwice;
    }
    auto mark = [this](const std::vector<DrawCommand>& list, const Run& run) {
        for (std::size_t i = run.begin; i < run.end; ++i) region_.Add(list[i].bounds);
    };
    // The lengths are compared first so that indexing last_ by this frame's offsets stays inside
    // the old run.
    auto same = [this](const Run& a, const Run& b) {
        if (a.end - a.begin != b.end - b.begin) return false;
        for (std::size_t i = 0; i < a.end - a.begin; ++i)
            if (!commands_[a.begin + i].SamePixels(last_[b.begin + i])) return false;
        return true;
    };
    // Drawables kept as they were must also keep their order among themselves: their last-frame
    // places, taken in this frame's order, have to grow.
    std::vector<bool> matched(before.size(), false);
    // Example: last frame drew A B C (places 0, 1, 2) and this one draws C A B. C is kept and
    // raises `highest` to 2; A and B then have lower places and are marked, which also covers any
    // overlap with C. `any` is needed because place 0 could not exceed the initial 0.
    std::size_t highest = 0;
    bool any = false;
    for (const Run& run : now) {
        auto it = where.find(run.owner);
        // kTwice is tested before `matched` is read, since it is no valid index.
        if (it == where.end() || it->second == kTwice || matched[it->second]) {
            mark(commands_, run);
            continue;
        }
        std::size_t old = it->second;
        // Set even if the run turns out to differ, because its old bounds are marked below; the
        // closing loop is left with runs that found no partner.
        matched[old] = true;
        if (same(run, before[old]) && (!any || old > highest)) {
            highest = old, any = true;
            continue;
        }
        mark(commands_, run);
        mark(last_, before[old]);
    }
    // These old pixels must be drawn over although no current run answers for them.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!matched[i]) mark(last_, before[i]);
}

void Renderer::EndFrame() {
    IntRect bounds = frame_.Image().Bounds();
    if (tracking_) {
        FindDamage();
        damage_ = region_.Empty() ? std::vector<IntRect>{}
                  : region_.All() ? std::vector<IntRect>{bounds}
                                  : region_.Rectangles();
        for (IntRect area : damage_) {
            // Drawing starts at the last draw that covers the whole area (a backdrop): nothing under it
            // shows.
            std::size_t first = commands_.size();
            while (first > 0 && !commands_[first - 1].Covers(area)) --first;
            frame_.SetClip(area);
            if (first == 0) frame_.Clear(clear_);
            // With five commands of which index 2 covers the area, the search stops at first = 3
            // and drawing starts at 2, the covering draw itself. When nothing covers it, first is
            // 0, so the area is cleared and every command is considered.
            for (std::size_t i = first == 0 ? 0 : first - 1; i < commands_.size(); ++i)
                if (!commands_[i].bounds.Intersect(area).Empty()) Execute(frame_, commands_[i], area);
        }
        frame_.SetClip(bounds);
        // This frame's draws become the ones the next frame is compared with, and the ones
        // DrawWhole replays.
        last_.swap(commands_);
        commands_.clear();
        whole_ = false;
        lastClear_ = clear_;
    } else {
        damage_ = {bounds};
    }
    // The frame buffer still holds correct pixels, so an exposed window needs showing again but no
    // redrawing, even when the damage was empty.
    if (video_.IsOpen() && video_.TakeExposed()) damage_ = {bounds};  // the window lost what it showed
    if (video_.IsOpen() && !damage_.empty()) video_.Present(frame_.Image(), damage_);
    // Comes after the loop above because kept text commands point at labels obtained from text_
    // and do not hold them alive.
    text_.EndFrame();
}

// Replays last_ on a fresh buffer. It works only between EndFrame and the next BeginFrame, which
// nulls the picture pointers that Execute dereferences.
FrameBuffer Renderer::DrawWhole() const {
    FrameBuffer whole(frame_.Width(), frame_.Height());
    whole.Clear(clear_);
    for (const DrawCommand& c : last_) Execute(whole, c, whole.Image().Bounds());
    return whole;
}

Texture2D Renderer::RenderWhole() const {
    // Without tracking no commands are kept, so the frame itself is the answer.
    if (!tracking_) return ReadPixels();
    FrameBuffer whole = DrawWhole();
    const PixelImage& image = whole.Image();
    return Texture2D(image.Width(), image.Height(), image.ToRgba());
}

bool Renderer::MatchesWholeRedraw() const {
    return !tracking_ || DrawWhole().Image().Pixels() == frame_.Image().Pixels();
}

// `reach` must enclose every pixel the command can touch: damage is found from these bounds, and a
// pixel outside them would not be repaired.
void Renderer::Submit(DrawCommand c, IntRect reach) {
    // Skips what rounds to zero in eight bits: alpha 0.001 gives 0.255 and is dropped, 0.002 gives
    // 0.51 and is kept. A drawable that has faded out thus counts as gone in FindDamage.
    if (std::lround(math::Clamp01(c.color.a) * 255) == 0) return;
    c.owner = owner_;
    c.clip = CurrentClip();
    c.bounds = reach.Intersect(c.clip);
    if (c.bounds.Empty()) return;
    // The size is copied because BeginFrame drops the picture pointer from kept commands.
    if (c.image) c.imageWidth = c.image->Width(), c.imageHeight = c.image->Height();
    if (tracking_)
        commands_.push_back(std::move(c));
    else
        Execute(frame_, c, c.clip);
}

void Renderer::DrawSprite(const Sprite* sprite, Rect dst, const DrawOptions& options) {
    Draw(sprite, dst, options, {}, nullptr);
}

void Renderer::DrawSliced(const Sprite* sprite, Rect dst, const DrawOptions& options, float borderScale) {
    // The scale does not count in IsZero, so a sprite without borders still takes the plain
    // stretching path in Draw.
    SliceBorder slice = sprite ? sprite->border : SliceBorder{};
    slice.scale = borderScale;
    Draw(sprite, dst, options, slice, nullptr);
}

void Renderer::DrawFilled(const Sprite* sprite, Rect dst, const FillOptions& fill,
                          const DrawOptions& options) {
    Draw(sprite, dst, options, {}, &fill);
}

// Common path of DrawSprite, DrawSliced and DrawFilled: picks a picture for the rounded box, works
// out which part of it shows, then submits the simplest kind of command that fits. A null `fill`
// means everything shows.
void Renderer::Draw(const Sprite* sprite, Rect dst, const DrawOptions& options, const SliceBorder& slice,
                    const FillOptions* fill) {
    IntRect box = PixelRect(dst);
    if (box.Empty()) return;
    bool rotated = std::abs(options.rotation) > 0.01f;
    bool radial = fill && fill->method == FillMethod::Radial360;
    bool picture = sprite && sprite->texture && sprite->texture->Width() > 0;
    DrawCommand c;
    c.color = options.tint;
    // True while the picture has one pixel for each pixel of the box, so that it can be copied
    // without resampling.
    bool exact = true;
    if (picture) {
        // A turned or mirrored nine-slice is drawn from its copy; one in its own place, from its parts.
        bool whole = radial || (!slice.IsZero() && (rotated || options.flipX || options.flipY));
        Texture2D::DrawSource source =
            sprite->texture->ForDrawing(box.width, box.height, frames_, slice, whole);
        c.image = &source.image;
        // Holds the copy, or else the texture, until the command has run, since a tracked draw
        // outlives this call.
        c.keep = source.copy ? std::shared_ptr<const void>(source.copy) : sprite->texture;
        c.picture = sprite->texture->Serial();
        c.opaque = source.opaque;
        if (!slice.IsZero()) c.sliceScale = slice.scale;
        exact = source.exact;
        // No fill is lost by returning from here: DrawFilled passes no border and DrawSliced no
        // fill.
        if (!exact && !slice.IsZero()) {
            c.kind = DrawCommand::Kind::Scaled;
            for (const SlicePart& part :
                 SliceParts(c.image->Width(), c.image->Height(), box.width, box.height, slice)) {
                DrawCommand piece = c;
                piece.src = part.from;
                piece.at = {box.x + part.to.x, box.y + part.to.y, part.to.width, part.to.height};
                IntRect reach = piece.at;
                Submit(std::move(piece), reach);
            }
            return;
        }
    } else if (rotated || radial) {
        // A plain rectangle needs a picture only when it is turned or cut by a sweep.
        auto plain = std::make_shared<const PixelImage>(box.width, box.height, 0xffffffff);
        // The picture is opaque white, so the tint alone decides the colour.
        c.image = plain.get();
        c.keep = plain;
    }
    if (radial) {
        c.kind = DrawCommand::Kind::Radial;
        c.at = {box.x, box.y, c.image->Width(), c.image->Height()};
        c.amount = math::Clamp01(fill->amount), c.origin = fill->origin, c.clockwise = fill->clockwise;
        // Copied out first, because the order in which function arguments are initialised is not
        // fixed and `c` is being moved.
        IntRect reach = c.at;
        Submit(std::move(c), reach);
        return;
    }
    IntRect part{0, 0, box.width, box.height};  // which pixels of the rectangle show
    if (fill) {
        // A box 200 wide at amount 0.25 shows 50 pixels, starting at 0 for origin 0 and at 150 for
        // origin 1. Vertical fills from the bottom need the offset for origin 0 instead, as y
        // grows downwards.
        float amount = math::Clamp01(fill->amount);
        if (fill->method == FillMethod::Horizontal) {
            part.width = static_cast<int>(std::lround(box.width * amount));
            if (fill->origin == 1) part.x = box.width - part.width;
        } else {
            part.height = static_cast<int>(std::lround(box.height * amount));
            if (fill->origin == 0) part.y = box.height - part.height;
        }
    }
    // A flip mirrors the visible part within the rectangle, as a negative scale would.
    IntRect at{box.x + part.x, box.y + part.y, part.width, part.height};
    // In a box from 10 to 110, a part at 10 to 35 moves to 10 + 110 - 35 = 85 and ends at 110.
    // `part` itself stays unmirrored, as it still selects the source pixels.
    if (options.flipX) at.x = box.x + box.xMax() - at.xMax();
    if (options.flipY) at.y = box.y + box.yMax() - at.yMax();
    // An amount of zero ends here, before the minimum of one source pixel below could turn it into
    // a visible sliver.
    if (at.Empty()) return;
    // The same part in the picture's own pixels when it is a mip level, not an exact copy.
    IntRect src = part;
    if (!exact) {
        const PixelImage& image = *c.image;
        // Scales edges, not widths, so neighbouring parts meet at the same source pixel. For a box
        // of 100 and a picture of 64, the part 25 to 50 becomes 16 to 32.
        auto scale = [](int v, int from, int to) {
            return static_cast<int>(std::lround(static_cast<float>(v) * to / from));
        };
        int x0 = scale(part.x, box.width, image.Width()), y0 = scale(part.y, box.height, image.Height());
        src = {x0, y0, std::max(1, scale(part.xMax(), box.width, image.Width()) - x0),
               std::max(1, scale(part.yMax(), box.height, image.Height()) - y0)};
    }
    c.flipX = options.flipX, c.flipY = options.flipY;
    if (rotated) {
        c.kind = DrawCommand::Kind::Rotated;
        c.src = src;
        c.where = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                   static_cast<float>(at.height)};
        c.degrees = options.rotation;
        // The default is the centre of the full rectangle, not of the visible part, so a partly
        // filled sprite turns about the same point at any amount.
        c.pivot = options.pivot.value_or(dst.center());
        IntRect reach = FrameBuffer::RotatedArea(c.where, c.degrees, c.pivot);
        Submit(std::move(c), reach);
    } else if (!picture) {
        c.kind = DrawCommand::Kind::Fill;
        c.at = at;
        // A flat colour looks the same mirrored, and `at` has already been moved.
        c.flipX = c.flipY = false;
        Submit(std::move(c), at);
    } else if (exact) {
        c.kind = DrawCommand::Kind::Blit;
        c.src = src.Intersect(c.image->Bounds());
        // The target takes the clipped source's size, keeping the copy one to one.
        c.at = {at.x, at.y, c.src.width, c.src.height};
        IntRect reach = c.at;
        Submit(std::move(c), reach);
    } else {
        c.kind = DrawCommand::Kind::Scaled;
        c.src = src;
        c.at = at;
        Submit(std::move(c), at);
    }
}

// The kind is not set, so this and DrawRect depend on a new DrawCommand starting out as a Fill.
void Renderer::FillRect(Rect rect, Color color) {
    DrawCommand c;
    c.color = color;
    c.at = PixelRect(rect);
    IntRect reach = c.at;
    Submit(std::move(c), reach);
}

void Renderer::DrawRect(Rect rect, Color color, float thickness) {
    IntRect r = PixelRect(rect);
    // At least one pixel, at most half the shorter side: a 10×4 rectangle asked for 5 gets 2. The
    // side strips then have no height and Submit drops them.
    int t =
        std::clamp(static_cast<int>(std::lround(thickness)), 1, std::max(1, std::min(r.width, r.height) / 2));
    auto edge = [&](IntRect part) {
        DrawCommand c;
        c.color = color;
        c.at = part;
        Submit(std::move(c), part);
    };
    edge({r.x, r.y, r.width, t});
    edge({r.x, r.yMax() - t, r.width, t});
    // The sides run between the top and bottom strips, so a translucent colour is not blended
    // twice at the corners.
    edge({r.x, r.y + t, t, r.height - 2 * t});
    edge({r.xMax() - t, r.y + t, t, r.height - 2 * t});
}

void Renderer::FillRoundedRect(Rect rect, float radius, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::RoundedFill;
    c.color = color;
    c.where = rect;
    c.radius = radius;
    Submit(std::move(c), PixelRect(rect));
}

int Renderer::DrawText(std::string_view text, Rect rect, const TextStyle& style) {
    const TextRenderer::Label& label = text_.Prepare(text, style, rect.size());
    // Alignment counts row by row, three to a row: 5 gives column 2, row 1, which is the right
    // edge at middle height. Column 1 takes half the spare room; if the label is too wide that
    // room is negative and it sticks out equally on both sides.
    int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    float roomX = rect.width - label.image.Width(), roomY = rect.height - label.image.Height();
    float x = rect.x + roomX * column / 2, y = rect.y + roomY * row / 2;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Blit;
    // The tint carries just the style's alpha; its red, green and blue are not applied here.
    c.color = Color::White().WithAlpha(style.color.a);
    c.image = &label.image;
    c.picture = label.serial;
    c.src = label.image.Bounds();
    IntRect reach{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), c.src.width,
                  c.src.height};
    c.at = reach;
    Submit(std::move(c), reach);
    return label.fontSize;
}

// Each entry is already cut by the one below it, so the top alone is the effective clip and
// popping simply restores the previous one. An empty intersection is pushed too, keeping pushes
// and pops balanced while Submit drops the draws.
void Renderer::PushClip(Rect rect) {
    IntRect clip = PixelRect(rect).Intersect(clips_.empty() ? frame_.Image().Bounds() : clips_.back());
    clips_.push_back(clip);
    frame_.SetClip(clip);
}

void Renderer::PopClip() {
    TW_CHECK(!clips_.empty(), "[Renderer.PopClip] no clip rectangle to pop");
    clips_.pop_back();
    frame_.SetClip(clips_.empty() ? frame_.Image().Bounds() : clips_.back());
}

Texture2D Renderer::ReadPixels() const {
    const PixelImage& image = frame_.Image();
    return Texture2D(image.Width(), image.Height(), image.ToRgba());
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    // Shutdown sets the frame to zero size, so a screenshot is refused after it as well.
    TW_CHECK(frame_.Width() > 0, "[Renderer.SaveScreenshot] no frame: call InitWindow or InitHeadless first",
             false);
    return ReadPixels().EncodeToPNGFile(path);
}

}  // namespace engine
