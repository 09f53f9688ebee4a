// The doodle pad's canvas: a picture over the whole screen painted pixel by pixel in memory. The
// pencil leaves round dabs of its colour along the finger's path; the eraser bar wipes whole columns
// back to the background. The canvas is kept as one PNG per canvas size in the data folder, written
// when the scene is left and whenever the app goes to the background.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::DoodlePad {

class DoodlePad_Manager;

struct CanvasPixel {
    int x = 0, y = 0;
    constexpr bool operator==(const CanvasPixel&) const = default;
};

class DoodlePad_Drawing : public engine::Component {
  public:
    // Any finger: the pencil follows the primary pointer.
    static constexpr int kPrimaryPointer = -1;

    // The canvas for a screen: at most `maxHeight` high, as wide as the screen's aspect allows, and a
    // pencil radius that keeps its size relative to the screen height.
    struct Size {
        int width = 0, height = 0, brushSize = 0;
        float sizeAspect = 1;  // canvas pixels per screen pixel
    };
    static Size CanvasSizeFor(int screenWidth, int screenHeight, int maxHeight, int brushSize);

    // Scene-set, before the creation steps run.
    int _maxHeight = 1024;
    engine::Color _backgroundColor = engine::Color::White();
    engine::Handle<engine::RawImage> _image;
    int _pencilBrushSize = 4;
    engine::Handle<engine::RectTransform> _eraserControllerRectTransform;
    // Joins successive pointer positions with dabs, for smooth lines (one dab per pixel of a stroke).
    bool useInterpolation = true;
    std::string _savedTexturePath = "/DoodlePad/";
    std::string _savedTextureFilename = "drawing";

    engine::Event<> OnStartedDrawing;
    engine::Event<> OnStoppedDrawing;

    // The pencil down on the finger `pointerId`, or lifted. Lifting a pencil that is not down does
    // nothing: a stroke that left the drawing area has already ended at its edge.
    void SetDrawing(bool isDrawing, int pointerId = kPrimaryPointer);
    void SetErasing(bool isErasing);
    void SetBrushColor(engine::Color color) { _pencilBrushColor = color; }
    bool IsDrawing() const { return _isDrawing; }
    bool IsErasing() const { return _isErasing; }

    std::string SavedTextureDirectoryDirectoryPath() const;
    std::string SavedTextureDirectoryFilePath() const;
    // Writes the drawing file now (atomically: a kill mid-write keeps the previous file).
    bool SaveDrawing() const;

    int width() const { return _width; }
    int height() const { return _height; }
    int pencilBrushSize() const { return _pencilBrushSize; }
    float sizeAspect() const { return _sizeAspect; }
    // Canvas pixel (x, y), y counted from the bottom row.
    engine::Color32 PixelAt(int x, int y) const;
    const std::shared_ptr<engine::Texture2D>& texture() const { return _generatedTexture; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    // Pencil and eraser each keep where they were, so a finger on one never drags a line on the other.
    struct ToolTrack {
        CanvasPixel current, last;
        bool pressedLastFrame = false;
    };

    bool PencilStep(bool forcePaint);
    bool EraserStep(bool forcePaint);
    void Dab(CanvasPixel p);
    void WipeColumn(int x);
    void Upload();
    bool LoadDrawing();
    CanvasPixel CanvasPixelAt(engine::Vec2 screen) const;

    int _height = 0, _width = 0;
    float _sizeAspect = 1;
    std::shared_ptr<engine::Texture2D> _generatedTexture;
    std::vector<engine::Color32> _colorMap;  // row after row from the bottom row
    std::vector<engine::Color32> _uploadRows;
    ToolTrack _pencil, _eraser;
    int _pencilPointerId = kPrimaryPointer;
    bool _isDrawing = false, _isErasing = false;
    engine::Handle<DoodlePad_Manager> _manager;
    engine::Color _pencilBrushColor = engine::Color::Black();
};

}  // namespace Tumblewick::Games::DoodlePad
