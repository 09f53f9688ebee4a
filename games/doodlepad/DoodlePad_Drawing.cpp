/*
 * Keeps the drawing as one colour per pixel in _colorMap, paints into it and copies it to the
 * texture shown on the page. While a tool is switched on Update takes one step of it per frame,
 * and switching it off takes the last step. With useInterpolation set, a step fills in the way
 * from the last place to the current one. Awake fixes the canvas size, which also goes into the
 * name of the saved file.
 */
#include "games/doodlepad/DoodlePad_Drawing.hpp"

#include <cmath>
#include <cstring>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "games/doodlepad/DoodlePad_Manager.hpp"
#include "games/doodlepad/DoodlePad_Pointer.hpp"

namespace Tumblewick::Games::DoodlePad {

// Caps the canvas at maxHeight and keeps the screen's shape. With maxHeight 1080, a 2560 by 1440
// screen gives sizeAspect 0.75 and a 1920 by 1080 canvas with the brush unchanged. A 1280 by 720
// screen keeps its size, and a brush of 12 shrinks to 8, so lines look equally thick on both.
DoodlePad_Drawing::Size DoodlePad_Drawing::CanvasSizeFor(int screenWidth, int screenHeight, int maxHeight,
                                                         int brushSize) {
    Size size;
    if (screenHeight <= 0 || screenWidth <= 0 || maxHeight <= 0) return size;
    size.height = screenHeight > maxHeight ? maxHeight : screenHeight;
    size.sizeAspect = static_cast<float>(size.height) / static_cast<float>(screenHeight);
    size.width = static_cast<int>(size.sizeAspect * static_cast<float>(screenWidth));
    size.brushSize = brushSize;
    if (size.height < maxHeight)
        size.brushSize =
            static_cast<int>(static_cast<float>(size.height) / static_cast<float>(maxHeight) * brushSize);
    return size;
}

void DoodlePad_Drawing::Awake() {
    Size size =
        CanvasSizeFor(engine::Screen::width(), engine::Screen::height(), _maxHeight, _pencilBrushSize);
    _width = size.width;
    _height = size.height;
    _sizeAspect = size.sizeAspect;
    _pencilBrushSize = size.brushSize;

    // Size, map and texture must be in place before LoadDrawing, which builds the file name from
    // the size and copies rows into the map. It uploads by itself on success, so only a blank page
    // is uploaded here.
    _colorMap.assign(static_cast<std::size_t>(_width) * _height, engine::Color32::From(_backgroundColor));
    _generatedTexture = std::make_shared<engine::Texture2D>(_width, _height);
    if (!LoadDrawing()) {
        std::fill(_colorMap.begin(), _colorMap.end(), engine::Color32::From(_backgroundColor));
        Upload();
    }
    if (_image) {
        _image->texture = _generatedTexture;
        _image->uvRect = {0, 0, 1, 1};
    }
}

void DoodlePad_Drawing::Start() {
    _manager = TumblewickBaseGame::InstanceAs<DoodlePad_Manager>();
}

void DoodlePad_Drawing::Update() {
    bool changed = false;
    if (_isDrawing) {
        changed = PencilStep(false) || changed;
        _pencil.last = _pencil.current;
    }
    // Set after the step, so the first step of a stroke here still reads false and starts with a
    // dab, not with a line from the last stroke's end.
    _pencil.pressedLastFrame = _isDrawing;
    if (_isErasing) {
        // The step stands before the || so that a pencil change cannot skip it; both tools then
        // share one upload.
        changed = EraserStep(false) || changed;
        _eraser.last = _eraser.current;
    }
    _eraser.pressedLastFrame = _isErasing;
    if (changed) Upload();
}

void DoodlePad_Drawing::SetDrawing(bool isDrawing, int pointerId) {
    if (isDrawing == _isDrawing) return;
    _isDrawing = isDrawing;
    if (isDrawing) {
        _pencilPointerId = pointerId;
        OnStartedDrawing.Invoke();
        return;
    }
    // The stroke's last join, up to where the finger was lifted (or left the area).
    if (PencilStep(true)) Upload();
    _pencil.last = _pencil.current;
    OnStoppedDrawing.Invoke();
}

void DoodlePad_Drawing::SetErasing(bool isErasing) {
    if (isErasing == _isErasing) return;
    _isErasing = isErasing;
    if (isErasing) return;
    if (EraserStep(true)) Upload();
    _eraser.last = _eraser.current;
}

// Scales without a flip, so the map's rows run the same way as screen y. At sizeAspect 0.75,
// screen (1000, 400) is pixel (750, 300).
CanvasPixel DoodlePad_Drawing::CanvasPixelAt(engine::Vec2 screen) const {
    return {static_cast<int>(screen.x * _sizeAspect), static_cast<int>(screen.y * _sizeAspect)};
}

bool DoodlePad_Drawing::PencilStep(bool forcePaint) {
    engine::Vec2 screen = PointerScreenPosition(_pencilPointerId);
    _pencil.current = CanvasPixelAt(screen);
    if (_manager) {
        engine::Camera* camera = engine::Camera::main();
        engine::Vec3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                                    : engine::Vec3{screen.x, screen.y, 0};
        // Comes before the early return below, so the manager also hears of frames in which the
        // finger rests.
        _manager->SetSoundEffect(world);
    }
    // Within a stroke a finger resting on one pixel paints nothing more; a new stroke always leaves
    // its first dab, even where the last one ended (the colour may have changed since).
    bool continuing = forcePaint || _pencil.pressedLastFrame;
    if (continuing && _pencil.current == _pencil.last) return false;
    if (useInterpolation && continuing) {
        int dx = _pencil.current.x - _pencil.last.x, dy = _pencil.current.y - _pencil.last.y;
        // The distance cut to a whole number, at least 1 here because the two pixels differ. From
        // (10, 10) to (13, 14) n is 5, and the dabs fall on (10, 10), (11, 11), (11, 12), (12, 13)
        // and (13, 14).
        int n = static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
        for (int i = 1; i <= n; ++i)
            Dab({(i * _pencil.current.x + (n - i) * _pencil.last.x) / n,
                 (i * _pencil.current.y + (n - i) * _pencil.last.y) / n});
    } else {
        Dab(_pencil.current);
    }
    return true;
}

bool DoodlePad_Drawing::EraserStep(bool forcePaint) {
    if (!_eraserControllerRectTransform) return false;
    engine::Vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(
        nullptr, _eraserControllerRectTransform->transform()->position());
    // y stays 0 because the eraser wipes whole columns, so only sideways movement counts as a
    // change.
    _eraser.current = {static_cast<int>(screen.x * _sizeAspect), 0};
    bool continuing = forcePaint || _eraser.pressedLastFrame;
    if (continuing && _eraser.current == _eraser.last) return false;
    if (useInterpolation && continuing) {
        int dx = _eraser.current.x - _eraser.last.x;
        int n = std::abs(dx);
        // From column 100 to 104 n is 4 and columns 101 to 104 are wiped; 100 was the step before.
        for (int i = 1; i <= n; ++i) WipeColumn((i * _eraser.current.x + (n - i) * _eraser.last.x) / n);
    } else {
        WipeColumn(_eraser.current.x);
    }
    return true;
}

void DoodlePad_Drawing::Dab(CanvasPixel p) {
    // A centre off the canvas paints nothing, even where the disc would reach in.
    if (p.x < 0 || p.x >= _width || p.y < 0 || p.y >= _height) return;
    int s = _pencilBrushSize;
    engine::Color32 color = engine::Color32::From(_pencilBrushColor);
    // The square round p is cut to the canvas, then the distance test keeps a disc of radius s.
    // With s 8 and p.x 3, i runs from 0 to 11.
    int x0 = std::max(0, p.x - s), x1 = std::min(_width - 1, p.x + s);
    int y0 = std::max(0, p.y - s), y1 = std::min(_height - 1, p.y + s);
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i)
            if ((i - p.x) * (i - p.x) + (j - p.y) * (j - p.y) <= s * s)
                _colorMap[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * _width] = color;
}

void DoodlePad_Drawing::WipeColumn(int x) {
    if (x < 0 || x >= _width) return;
    engine::Color32 background = engine::Color32::From(_backgroundColor);
    for (int y = 0; y < _height; ++y)
        _colorMap[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * _width] = background;
}

engine::Color32 DoodlePad_Drawing::PixelAt(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) return {};
    return _colorMap[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * _width];
}

// The texture's rows run from the top, the colour map's from the bottom.
void DoodlePad_Drawing::Upload() {
    if (!_generatedTexture || _colorMap.empty()) return;
    _uploadRows.resize(_colorMap.size());
    auto rowBytes = static_cast<std::size_t>(_width) * sizeof(engine::Color32);
    // With a height of 720, map row 0 goes to upload row 719 and map row 719 to upload row 0.
    for (int y = 0; y < _height; ++y)
        std::memcpy(&_uploadRows[static_cast<std::size_t>(_height - 1 - y) * _width],
                    &_colorMap[static_cast<std::size_t>(y) * _width], rowBytes);
    _generatedTexture->SetPixels(_uploadRows);
    _generatedTexture->Apply();
}

std::string DoodlePad_Drawing::SavedTextureDirectoryDirectoryPath() const {
    return engine::Files::persistentDataPath() + _savedTexturePath;
}

// The size in the name gives each canvas size a file of its own, such as one ending in
// _1920x1080.png.
std::string DoodlePad_Drawing::SavedTextureDirectoryFilePath() const {
    return SavedTextureDirectoryDirectoryPath() + _savedTextureFilename + "_" + std::to_string(_width) + "x" +
           std::to_string(_height) + ".png";
}

bool DoodlePad_Drawing::LoadDrawing() {
    std::string path = SavedTextureDirectoryFilePath();
    if (!engine::Files::IsFile(path)) return false;
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) {
        engine::Log::Warning("[DoodlePad_Drawing.LoadDrawing] cannot read " + path +
                             "; starting a blank page");
        return false;
    }
    // The header first: a file of another size (or no PNG at all) is never decoded.
    auto size = engine::Texture2D::PNGSize(*bytes);
    if (!size || size->first != _width || size->second != _height) {
        engine::Log::Warning("[DoodlePad_Drawing.LoadDrawing] " + path + " is not a " +
                             std::to_string(_width) + "x" + std::to_string(_height) +
                             " drawing; starting a blank page");
        return false;
    }
    // Decoded into a local texture, so _colorMap is untouched if this fails.
    engine::Texture2D decoded;
    if (!decoded.LoadImage(*bytes) || decoded.Width() != _width || decoded.Height() != _height) {
        engine::Log::Warning("[DoodlePad_Drawing.LoadDrawing] " + path +
                             " is damaged; starting a blank page");
        return false;
    }
    // Undoes the flip made by Upload, so the picture stays the same way up through saving and
    // loading.
    const auto& rows = decoded.GetPixels32();
    auto rowBytes = static_cast<std::size_t>(_width) * sizeof(engine::Color32);
    for (int y = 0; y < _height; ++y)
        std::memcpy(&_colorMap[static_cast<std::size_t>(y) * _width],
                    &rows[static_cast<std::size_t>(_height - 1 - y) * _width], rowBytes);
    Upload();
    return true;
}

bool DoodlePad_Drawing::SaveDrawing() const {
    // Also covers a call before Awake has made the texture. What is saved is the texture, not the
    // map, so paint has to be uploaded to be kept.
    if (!_generatedTexture || _colorMap.empty()) return false;
    std::string folder = SavedTextureDirectoryDirectoryPath();
    if (!engine::Files::Exists(folder) && !engine::Files::CreateDirectory(folder)) return false;
    std::vector<std::uint8_t> png = _generatedTexture->EncodeToPNG();
    if (png.empty()) return false;
    return engine::Files::WriteAtomic(SavedTextureDirectoryFilePath(), png.data(), png.size());
}

// A paused app may be ended by the system without OnDestroy, so the drawing is saved here as well.
void DoodlePad_Drawing::OnApplicationPause(bool paused) {
    if (paused) SaveDrawing();
}

void DoodlePad_Drawing::OnDestroy() {
    SaveDrawing();
}

}  // namespace Tumblewick::Games::DoodlePad
