// Laid out for small hands on a 1280 × 720 reference screen: pens of 120 px in a tray right of the
// home button, a 130 px eraser handle on a rail along the bottom, and a white page between them.
#include "games/doodlepad/DoodlePadScene.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "games/doodlepad/DoodlePad_ColorPickersLayout.hpp"
#include "games/doodlepad/DoodlePad_DrawingInput.hpp"
#include "games/doodlepad/DoodlePad_EraserInput.hpp"
#include "games/doodlepad/DoodlePad_Manager.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/FollowPointer.hpp"
#include "shell/fx/Pictures.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/game/GameScene.hpp"

namespace Tumblewick::Games::DoodlePad {
namespace {

using namespace engine;

// Sizes in reference pixels. A pen lifted to 1.25 times its size is 150 high, just the height of
// the tray.
constexpr float kPenSize = 120;
constexpr float kTrayHeight = 150;
constexpr float kRailHeight = 150;
constexpr float kHandleSize = 130;

// The name goes into the pen's object name; hex is the paint as 0xRRGGBB.
struct PenColour {
    const char* name;
    unsigned hex;
};
constexpr PenColour kPens[] = {{"Black", 0x333344},  {"Red", 0xFF3B30},   {"Orange", 0xFF9500},
                               {"Yellow", 0xFFCC00}, {"Green", 0x34C759}, {"Blue", 0x007AFF},
                               {"Purple", 0xAF52DE}};

// raycast decides whether the picture takes touches. Trays, pen rings and the eraser handle do;
// paint, track, line and sponge are decoration and let touches through to what lies behind.
Image* AddImage(GameObject* go, const std::string& sprite, Color color, bool raycast) {
    auto* image = go->AddComponent<Image>();
    image->setSprite(sprite);
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

// A strip along the top or bottom edge, `height` high, inset from the left by `left`.
GameObject* EdgeStrip(const std::string& name, GameObject* parent, bool top, float height, float left) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rect = RectTransform::Of(go);
    rect->setAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    rect->setPivot({0.5f, top ? 1.0f : 0.0f});
    // The anchors sit at both side edges, so the width is the parent's plus this negative number,
    // and the shift below moves the centre by half of it. For left 200 on a canvas 1280 wide the
    // strip is 1080 wide and runs from 200 to 1280.
    rect->setSizeDelta({-left, height});
    rect->setAnchoredPosition({left / 2, 0});
    return go;
}

// Builds a pen as an untinted ring that takes the tap, with the coloured blob, 96 px across, laid
// on it. The button shares the ring's object, and pen->Color takes the blob's hex so that the line
// matches the paint shown.
DoodlePad_ColorPickerPen* MakePen(const PenColour& colour, GameObject* row) {
    GameObject* go = CreateUIObject(std::string("Pen_") + colour.name, row, {kPenSize, kPenSize});
    AddImage(go, "DoodlePad_PenRing", Color::White(), true);
    GameObject* paint = CreateUIObject("Paint", go, {kPenSize * 0.8f, kPenSize * 0.8f});
    AddImage(paint, "DoodlePad_PenBlob", Color::Hex(colour.hex), false);
    auto* pen = go->AddComponent<DoodlePad_ColorPickerPen>();
    pen->_button = go->AddComponent<Button>();
    pen->Color = Color::Hex(colour.hex);
    auto* lift = go->AddComponent<ScaleTweenAnimations>();
    // Showing is the selected state. A lifted pen is 150 px wide, so it grows 15 px to each side,
    // inside the 24 px gap between pens.
    lift->ShowingScale = {1.25f, 1.25f, 1};
    lift->HidingScale = {1, 1, 1};
    lift->ShowingDuration = lift->HidingDuration = 0.3f;
    pen->_tweenAnimations = {lift};
    return pen;
}

DoodlePad_ColorPickersLayout* BuildPens(GameObject* canvas) {
    // Right of the home button, which sits in the top-left corner.
    GameObject* tray = EdgeStrip("PenTray", canvas, true, kTrayHeight, 200);
    auto* trayImage = AddImage(tray, "DoodlePad_Tray", Color::Hex(0xFFF3E0), true);
    trayImage->type = Image::Type::Sliced;
    auto* row = tray->AddComponent<HorizontalLayoutGroup>();
    // The row places the pens but leaves their size alone. Seven pens of 120 and six gaps of 24
    // take 984 px, which fits the 1080 px tray of a screen 1280 wide.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->spacing = 24;
    auto* layout = tray->AddComponent<DoodlePad_ColorPickersLayout>();
    for (const PenColour& colour : kPens) {
        DoodlePad_ColorPickerPen* pen = MakePen(colour, tray);
        // Marks Red as the default by comparing addresses, which works because colour is a
        // reference into kPens; a copy would match nothing. Reordering kPens moves the default to
        // whichever pen is then second.
        pen->_isDefaultColor = (&colour == &kPens[1]);
        layout->_pens.push_back(pen);
    }
    return layout;
}

DoodlePad_EraserInput* BuildEraser(GameObject* canvas) {
    GameObject* rail = EdgeStrip("EraserRail", canvas, false, kRailHeight, 0);
    auto* railImage = AddImage(rail, "DoodlePad_Tray", Color::Hex(0xE1F5FE), true);
    railImage->type = Image::Type::Sliced;
    GameObject* track = CreateUIObject("Track", rail);
    auto* trackRect = RectTransform::Of(track);
    trackRect->setAnchors({0, 0.5f}, {1, 0.5f});
    // 130 px narrower than the rail, so the track stops 65 px short of both ends.
    trackRect->setSizeDelta({-kHandleSize, 18});
    AddImage(track, "DoodlePad_Track", Color::Hex(0x81D4FA), false);

    // Two small markers for the ends of the handle's travel. They sit 75 px in from the rail's
    // ends, half a handle plus 10, so a handle centred on either one stays 10 px inside the rail.
    GameObject* minX = CreateUIObjectAt("RailStart", rail, {0, 0.5f}, {10, 10});
    RectTransform::Of(minX)->setAnchoredPosition({kHandleSize / 2 + 10, 0});
    GameObject* maxX = CreateUIObjectAt("RailEnd", rail, {1, 0.5f}, {10, 10});
    RectTransform::Of(maxX)->setAnchoredPosition({-kHandleSize / 2 - 10, 0});

    GameObject* handle = CreateUIObjectAt("Eraser", rail, {0, 0.5f}, {kHandleSize, kHandleSize});
    RectTransform::Of(handle)->setAnchoredPosition({kHandleSize / 2 + 10, 0});
    // The line the eraser wipes, up the whole page from the handle.
    GameObject* line = CreateUIObject("EraserLine", handle, {10, 2000});
    // The pivot at the bottom edge makes the line reach upwards only; 2000 px is well beyond the
    // 720 px reference height.
    RectTransform::Of(line)->setPivot({0.5f, 0});
    AddImage(line, "DoodlePad_Track", Color::Hex(0x4FC3F7, 0.35f), false);
    AddImage(handle, "button_disc", Color::Hex(0x4FC3F7), true);
    GameObject* sponge = CreateUIObject("Sponge", handle, {kHandleSize * 0.75f, kHandleSize * 0.75f});
    AddImage(sponge, "DoodlePad_Eraser", Color::White(), false);

    auto* eraser = handle->AddComponent<DoodlePad_EraserInput>();
    eraser->_minX = RectTransform::Of(minX);
    eraser->_maxX = RectTransform::Of(maxX);
    eraser->_startErasingAudioClip = Resources::Load<AudioClip>("Sounds/DoodlePad_StartErasing");
    eraser->_particles = {BuildBurstParticles(handle, "EraserBubbles", {0.5f, 1},
                                              {.sprites = {"particle_bubble"}, .count = 8})};
    return eraser;
}

// Little stars that trail the pencil while it draws.
ParticleSystem* BuildPencilSparkles(GameObject* canvas) {
    GameObject* follower = CreateUIObject("PencilSparkles", canvas, {10, 10});
    auto* follow = follower->AddComponent<FollowPointer>();
    follow->_rectTransform = RectTransform::Of(follower);
    follow->_sway = false;
    follow->_smooth = false;
    ParticleSystem* sparkles = BuildBurstParticles(follower, "Sparkles", {0.5f, 0.5f},
                                                   {.sprites = {"star_gold"},
                                                    .lifetime = {0.3f, 0.6f},
                                                    .speed = {60, 140},
                                                    .size = {18, 30},
                                                    .gravity = 4,
                                                    .coneAngle = 180});
    // Turns the burst template into a steady stream. At 18 stars a second, living 0.3 to 0.6 s,
    // about 5 to 11 are in the air at once.
    sparkles->main.looping = true;
    sparkles->emission.rateOverTime = 18;
    sparkles->emission.bursts.clear();
    return sparkles;
}

}  // namespace

// Builds the page first, then the controls that lie over it, and hands the finished parts to the
// game at the end. The eraser has to exist before the page can be given its handle, and without
// the handle the page wipes nothing.
void BuildDoodlePadScene() {
    auto [canvas, game] = BuildGameScene<DoodlePad_Manager>(Game::DoodlePad, Color::White());

    GameObject* page = CreateUIObject("DrawingArea", canvas);
    RectTransform::Of(page)->Stretch();
    auto* pageImage = page->AddComponent<RawImage>();
    auto* drawing = page->AddComponent<DoodlePad_Drawing>();
    // The drawing's Awake reads _image and the brush size, so both have to be set before it runs.
    // The brush size is used as a radius.
    drawing->_image = pageImage;
    drawing->_pencilBrushSize = 12;  // a crayon-thick line for small fingers (8 px on a 720-high screen)
    auto* drawingInput = page->AddComponent<DoodlePad_DrawingInput>();

    DoodlePad_EraserInput* eraser = BuildEraser(canvas);
    drawing->_eraserControllerRectTransform = RectTransform::Of(eraser->gameObject());
    // The returned layout is not kept: it finds the game by itself in Start, and the pens pass
    // their colour on through it.
    BuildPens(canvas);
    drawingInput->_drawingParticles = BuildPencilSparkles(canvas);

    GameObject* tutorialSpot = CreateUIObjectAt("TutorialSpot", canvas, {0.5f, 0.5f}, {10, 10});
    auto* reaction = CreateUIObject("Reaction", canvas)->AddComponent<ReactionParticles>();
    reaction->_particles = BuildBurstParticles(reaction->gameObject(), "ReactionBurst", {0.5f, 0.5f},
                                               {.sprites = {"star_gold", "heart_pink", "particle_flower"}});
    reaction->_possibleReactionSprites = Pictures::Get({"star_gold", "heart_pink", "particle_flower"});

    GameObject* scratch = GameObject::Create("ScratchSound");
    auto* source = scratch->AddComponent<AudioSource>();
    source->setClip(Resources::Load<AudioClip>("Sounds/scratch"));
    // The loop is set to run from the start at volume 0, so it is silent until something raises
    // the volume.
    source->setLoop(true);
    source->setVolume(0);
    source->setPlayOnAwake(true);
    auto* sounds = scratch->AddComponent<DoodlePad_GameSounds>();
    sounds->_audioSource = source;
    // A brisk scribble (about 20 px a frame on a 720-high screen) reaches the top pitch and volume.
    sounds->_distanceMultiplier = 1;
    sounds->_pitchRegulator = 0.5f;
    sounds->_pitchMinClamp = 0.8f;
    sounds->_pitchMaxClamp = 1.2f;
    sounds->_volumeMaxClamp = 0.7f;

    game->_drawing = drawing;
    game->_gameSounds = sounds;
    game->_reactionParticles = reaction;
    game->_letsDrawTextKey = "DoodlePad_LetsDraw";
    game->_letsDrawVoiceKey = "DoodlePad_LetsDraw";
    game->_youCanEraseVoiceKey = "DoodlePad_YouCanErase";
    // The game gets the small spot at the centre here, not the rect of the full-screen page.
    game->_drawingAreaRect = RectTransform::Of(tutorialSpot);
    game->_eraserControllerRect = RectTransform::Of(eraser->gameObject());
    // After a quiet spell the tutorial shows the strokes and the eraser again.
    game->_timeWithoutInteractionToRemindTutorial = 30;
}

}  // namespace Tumblewick::Games::DoodlePad
