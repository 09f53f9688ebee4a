// The animal wheel's scene, laid out for small hands on a 1280 × 720 reference screen: a wheel of eight
// sections whose centre lies below the screen, so that three sections show; the one at the top rests in
// the window under a pointer, its neighbours at the sides. Sections are 230 px, the lever's touch area
// 240 × 320 and the mode button 150 px. The item changer sits at the bottom of the ring, off screen.
#include "games/rotavox/RotavoxScene.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "games/musicallearning/MusicalLearning_SongModeCharacter.hpp"
#include "games/musicallearning/MusicalLearning_SongModePatternMovement.hpp"
#include "games/rotavox/Rotavox_ChangeGameModeButton.hpp"
#include "games/rotavox/Rotavox_GameSounds.hpp"
#include "games/rotavox/Rotavox_Handle.hpp"
#include "games/rotavox/Rotavox_Manager.hpp"
#include "games/rotavox/Rotavox_Wheel.hpp"
#include "games/rotavox/Rotavox_WheelCenterSectionTrigger.hpp"
#include "games/rotavox/Rotavox_WheelItemChangerTrigger.hpp"
#include "games/rotavox/Rotavox_WheelSection.hpp"
#include "games/rotavox/Rotavox_WheelSectionCollider.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/Pictures.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/game/GameScene.hpp"

namespace Tumblewick::Games::Rotavox {
namespace {

using namespace engine;

constexpr int kSections = 8;
constexpr float kAngleIncrement = 360.0f / kSections;
// The disc's radius is 620, so with its centre 140 below the edge its rim reaches 480 up a screen
// 720 high.
constexpr float kWheelSize = 1240;
constexpr float kWheelBelow = 140;     // the wheel's centre below the bottom edge
constexpr float kSectionRadius = 460;  // from the centre to a section's icon
constexpr float kSectionSize = 230;
// A trigger and a section overlap when their centres are less than 50 + 60 = 110 apart.
// Neighbouring sections are about 352 apart, so two of them can't be in the same trigger at once;
// keep that true when changing the radii or the number of sections.
constexpr float kTriggerRadius = 50;  // of the window and the changer; a section's collider is 60
// 460 - 140 = 320 above the bottom edge.
constexpr float kWindowY = kSectionRadius - kWheelBelow;  // the window above the bottom edge
constexpr float kModeButtonSize = 150;
constexpr float kToRadians = 3.14159265f / 180;

constexpr std::array kAnimals = {"Dog",   "Cat",  "Cow",     "Pig", "Duck",   "Sheep",    "Lion",
                                 "Horse", "Frog", "Chicken", "Owl", "Monkey", "Elephant", "Bee"};
constexpr int kMusicPlace = 4;  // the music item's place in the list

// An empty sprite name gives a plain coloured rectangle, as for the tint of a layer or the touch
// area of the lever. Touches pass through by default, so a caller that needs them must switch
// raycastTarget on itself.
Image* Picture(GameObject* go, const std::string& sprite, Color color = Color::White()) {
    auto* image = go->AddComponent<Image>();
    if (!sprite.empty()) image->setSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A full-screen layer that fades in and out as one and never takes a touch. It starts transparent,
// and inactive unless what it holds must have been created before it first shows (the dancers).
GameObject* Layer(const std::string& name, GameObject* canvas, bool active = false) {
    GameObject* go = CreateUIObject(name, canvas);
    RectTransform::Of(go)->Stretch();
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    go->SetActive(active);
    return go;
}

// A layer whose tiles drift down while it shows.
CanvasGroup* PatternLayer(const std::string& name, GameObject* canvas, Color tint, const char* tile) {
    GameObject* layer = Layer(name, canvas);
    Picture(layer, "", tint);
    // The size given here is only a start: the movement's Awake sets it to the layer's width and
    // twice its height. The tiles are placed by anchors, so they spread out with it.
    GameObject* pattern = CreateUIObjectAt("Pattern", layer, {0.5f, 0.5f}, {1280, 1440});
    // Odd rows are shifted by half a column. Dividing by 8.5 keeps the shifted last column in
    // range: column 8 of row 1 lands at (8 + 0.5) / 8.5 = 1, the right edge.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 9; ++column)
            Picture(
                CreateUIObjectAt("Tile", pattern, {(column + 0.5f * (row % 2)) / 8.5f, row / 9.0f}, {64, 64}),
                tile, Color::White().WithAlpha(0.4f));
    auto* movement = pattern->AddComponent<MusicalLearning::Rotavox_QuizModePatternMovement>();
    movement->_parent = RectTransform::Of(layer);
    movement->_fullMovementDuration = 12;
    return layer->GetComponent<CanvasGroup>();
}

// Returns the full list and also hands the music item back through `music`. Both refer to the same
// shared object, so the wheel's _songWheelItem is the very entry that stands in its list.
std::vector<Rotavox_WheelItemPtr> Items(Rotavox_WheelItemPtr& music) {
    std::vector<Rotavox_WheelItemPtr> items;
    for (const char* animal : kAnimals) {
        // All names of an animal's assets come from its entry in kAnimals: "Dog" gives the picture
        // and name key Rotavox_Dog, the frame Rotavox_Frame_Dog and the sound Rotavox_Dog_Sound. A
        // new animal needs assets under the same pattern.
        std::string key = std::string("Rotavox_") + animal;
        items.push_back(std::make_shared<const Rotavox_WheelItem>(
            Rotavox_WheelItem{.Type = Rotavox_WheelItemType::Animal,
                              .Sprite = Pictures::Get(key),
                              .FrameSprite = Pictures::Get("Rotavox_Frame_" + std::string(animal)),
                              // The animal's call, as a grown-up would make it, in the language of the game.
                              .AnimalAudioClip = Quenzibo::LocalizedAssets::Get<AudioClip>(key + "_Sound"),
                              .AnimalNameKey = key}));
    }
    music = std::make_shared<const Rotavox_WheelItem>(
        Rotavox_WheelItem{.Type = Rotavox_WheelItemType::Music,
                          .Sprite = Pictures::Get("Rotavox_Music"),
                          .FrameSprite = Pictures::Get("Rotavox_Frame_Music"),
                          .AnimalAudioClip = nullptr,
                          .AnimalNameKey = {}});
    // Index 4 puts the music fifth, after the pig and before the duck. The list then holds 14
    // animals and the music, 15 items for 8 sections, so the wheel can't show them all at once.
    items.insert(items.begin() + kMusicPlace, music);
    return items;
}

CircleCollider2D* Trigger(GameObject* go) {
    auto* area = go->AddComponent<CircleCollider2D>();
    area->setRadius(kTriggerRadius);
    // As a trigger the circle reports overlaps but doesn't push the sections passing through it.
    area->setIsTrigger(true);
    return area;
}

// The ring: section i sits 45° clockwise of section i − 1, so that turning the wheel the positive way
// brings them to the window in list order.
std::vector<Handle<Rotavox_WheelSection>> BuildSections(GameObject* rotating, Rotavox_Wheel* wheel) {
    std::vector<Handle<Rotavox_WheelSection>> sections;
    for (int i = 0; i < kSections; ++i) {
        // Section 0 starts at 90°, in the window, and section 4 at -90°, in the changer. Sections
        // 1 and 7 lie 325 above the centre, so 185 above the screen's edge, while 2 and 6 are
        // level with the centre and out of sight.
        float angle = 90 - kAngleIncrement * static_cast<float>(i);
        GameObject* go = CreateUIObjectAt("Section_" + std::to_string(i), rotating, {0.5f, 0.5f},
                                          {kSectionSize, kSectionSize});
        auto* rect = RectTransform::Of(go);
        rect->setAnchoredPosition(
            {kSectionRadius * std::cos(angle * kToRadians), kSectionRadius * std::sin(angle * kToRadians)});
        // Turns the section's top away from the centre, so that it stands upright on reaching the
        // window. Section 2 is turned by -90° here, and the wheel's quarter turn of +90° that
        // brings it to the top cancels this.
        rect->setLocalEulerZ(angle - 90);
        auto* section = go->AddComponent<Rotavox_WheelSection>();
        // The frame is made before the icon so that the icon is drawn over it. Both begin without
        // a sprite.
        section->_frameImage = Picture(CreateUIObject("Frame", go, {kSectionSize, kSectionSize}), "");
        section->_iconImage =
            Picture(CreateUIObject("Icon", go, {kSectionSize * 0.72f, kSectionSize * 0.72f}), "");
        section->_iconImage->preserveAspect = true;
        section->_wheel = wheel;
        // The index equals the section's place in the returned list, and so its number of steps
        // from the top.
        section->_index = i;
        go->AddComponent<CircleCollider2D>()->setRadius(60);
        // Kinematic, so the section follows the ring and isn't moved by gravity or forces. The
        // window and the changer have a collider but no body, so this is the only body in each
        // such pair.
        go->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        go->AddComponent<Rotavox_WheelSectionCollider>()->WheelSection = section;
        sections.emplace_back(section);
    }
    return sections;
}

Rotavox_Wheel* BuildWheel(GameObject* canvas, std::vector<Rotavox_WheelItemPtr> items,
                          Rotavox_WheelItemPtr music) {
    GameObject* go = CreateUIObjectAt("Wheel", canvas, {0.5f, 0}, {kWheelSize, kWheelSize});
    RectTransform::Of(go)->setAnchoredPosition({0, -kWheelBelow});
    auto* wheel = go->AddComponent<Rotavox_Wheel>();
    Image* rim = Picture(go, "Rotavox_Disc");
    rim->raycastTarget = true;  // the whole wheel takes the drag
    // Only this child turns. The rim, the window and the changer hang on the wheel's own object
    // and stay in place while the sections sweep past them.
    GameObject* rotating = CreateUIObject("Rotating", go, {kWheelSize - 40, kWheelSize - 40});
    Picture(rotating, "Rotavox_Disc", Color::Hex(0xFFFDF5));
    for (int i = 0; i < kSections; ++i) {
        GameObject* spoke = CreateUIObjectAt("Spoke", rotating, {0.5f, 0.5f}, {kWheelSize - 60, 10});
        // The half step puts the spokes between the sections: the first is at 90 - 45 × 0.5 =
        // 67.5°, midway between section 0 at 90° and section 1 at 45°.
        RectTransform::Of(spoke)->setLocalEulerZ(90 - kAngleIncrement * (static_cast<float>(i) + 0.5f));
        Picture(spoke, "Rotavox_Stick", Color::Hex(0xFFE0B2));
    }
    GameObject* reference = CreateUIObject("InputReference", go, {10, 10});
    GameObject* window = CreateUIObjectAt("Window", go, {0.5f, 0.5f}, {kSectionSize, kSectionSize});
    // Positions are measured from the wheel's centre, so the window lies exactly where section 0
    // starts.
    RectTransform::Of(window)->setAnchoredPosition({0, kSectionRadius});
    Trigger(window);
    auto* centre = window->AddComponent<Rotavox_WheelCenterSectionTrigger>();
    GameObject* changer = CreateUIObjectAt("Changer", go, {0.5f, 0.5f}, {kSectionSize, kSectionSize});
    // Straight opposite the window, 140 + 460 = 600 below the bottom edge, where a section can
    // change its item unseen.
    RectTransform::Of(changer)->setAnchoredPosition({0, -kSectionRadius});
    Trigger(changer);
    changer->AddComponent<Rotavox_WheelItemChangerTrigger>();

    wheel->_rotatingObject = rotating->transform();
    wheel->_inputRotationReference = reference->transform();
    wheel->_rotationTweenDuration = 2;
    wheel->_randomSectionsWithHandleRange = {9, 17};
    wheel->_wheelCenterSectionTrigger = centre;
    wheel->_wheelOutlineImage = rim;
    wheel->_wheelOutlineDefaultColor = Color::Hex(0x81C784);
    wheel->_wheelOutlineVariantColor = Color::Hex(0xFFD54F);
    // Replaces the white that Picture gave the rim, so that it shows the default colour from the
    // first frame.
    rim->color = wheel->_wheelOutlineDefaultColor;
    wheel->_wheelItems = std::move(items);
    wheel->_songWheelItem = std::move(music);
    wheel->_spinningAudioClip = Resources::Load<AudioClip>("Sounds/Rotavox_Spin");
    // The sections hang on the turning child and keep a pointer back to the wheel. The angle set
    // next must match the step they were laid out with, hence the shared constant.
    wheel->_wheelSections = BuildSections(rotating, wheel);
    wheel->_angleIncrement = kAngleIncrement;

    // The pointer over the window, drawn above the ring.
    GameObject* pointer = CreateUIObjectAt("WindowPointer", canvas, {0.5f, 0}, {90, 76});
    // 320 + 115 + 30 = 465 above the bottom edge, which is 30 above the top of the section in the
    // window. It hangs on the canvas, so it doesn't turn with the ring.
    RectTransform::Of(pointer)->setAnchoredPosition({0, kWindowY + kSectionSize / 2 + 30});
    RectTransform::Of(pointer)->setLocalEulerZ(180);
    Picture(pointer, "Rotavox_Pointer");
    return wheel;
}

// A lever beside the wheel: its arm points up and to the right at rest and is pulled down to spin.
Rotavox_Handle* BuildLever(GameObject* canvas, Rotavox_Wheel* wheel) {
    constexpr float kStick = 150;
    GameObject* go = CreateUIObjectAt("Lever", canvas, {1, 0.5f}, {240, 320});
    RectTransform::Of(go)->setAnchoredPosition({-130, 40});
    // A fully transparent picture that makes the whole 240 × 320 area take touches. The visible
    // parts below let them through, so the drag reaches the object that holds the Rotavox_Handle.
    Picture(go, "", Color::White().WithAlpha(0))->raycastTarget = true;
    GameObject* arm = CreateUIObjectAt("Arm", go, {0.3f, 0.3f}, {10, 10});
    GameObject* stick = CreateUIObjectAt("Stick", arm, {0.5f, 0.5f}, {kStick, 30});
    // With the pivot at its left end, the stick swings out from the arm's origin when turned by
    // 45°, not around its own middle.
    RectTransform::Of(stick)->setPivot({0, 0.5f});
    RectTransform::Of(stick)->setLocalEulerZ(45);
    Picture(stick, "Rotavox_Stick");
    GameObject* knob = CreateUIObjectAt("Knob", arm, {0.5f, 0.5f}, {110, 110});
    // 0.7071 is both the sine and the cosine of 45°, so the knob sits at about (106, 106), the far
    // end of the stick. Changing the stick's angle means changing this too.
    RectTransform::Of(knob)->setAnchoredPosition({kStick * 0.7071f, kStick * 0.7071f});
    Picture(knob, "Rotavox_Knob");
    // Shares the arm's anchor and is made after it, so it covers the joint.
    GameObject* base = CreateUIObjectAt("Base", go, {0.3f, 0.3f}, {130, 90});
    Picture(base, "Rotavox_Base");
    auto* lever = go->AddComponent<Rotavox_Handle>();
    lever->_wheel = wheel;
    // Turning the arm carries the stick and the knob along, as they are its children; the base
    // stays still.
    lever->_rotatingHandleTransform = arm->transform();
    return lever;
}

Rotavox_ChangeGameModeButton* BuildModeButton(GameObject* canvas, Rotavox_Wheel* wheel) {
    GameObject* go = CreateUIObjectAt("QuizButton", canvas, {1, 0}, {kModeButtonSize, kModeButtonSize});
    RectTransform::Of(go)->setAnchoredPosition({-110, 110});
    GameObject* outlineObject = CreateUIObject("Outline", go, {kModeButtonSize, kModeButtonSize});
    Image* outline = Picture(outlineObject, "Rotavox_Disc");
    // The outline is the largest part and the only one that takes touches, so it also serves as
    // the button's target graphic.
    outline->raycastTarget = true;
    Image* background = Picture(
        CreateUIObject("Background", go, {kModeButtonSize - 20, kModeButtonSize - 20}), "Rotavox_Disc");
    Image* shine = Picture(CreateUIObjectAt("Shine", go, {0.32f, 0.72f}, {34, 22}), "Rotavox_Disc");
    GameObject* quizIcons = CreateUIObject("DefaultIcons", go, {96, 96});  // free play: "find an animal"
    Picture(quizIcons, "Rotavox_QuizIcon")->preserveAspect = true;
    GameObject* freeIcons = CreateUIObject("QuizModeIcons", go, {96, 96});  // the quiz: "back to the wheel"
    Picture(freeIcons, "Rotavox_FreePlayIcon")->preserveAspect = true;

    auto* button = go->AddComponent<Rotavox_ChangeGameModeButton>();
    button->_button = go->AddComponent<Button>();
    button->_button->targetGraphic = outline;
    button->_cooldownDuration = 0.8f;
    button->_wheel = wheel;
    button->_defaultIconsRect = RectTransform::Of(quizIcons);
    button->_quizModeIconsRect = RectTransform::Of(freeIcons);
    button->_buttonBackgroundImage = background;
    button->_defaultBackgroundColor = Color::Hex(0x4FC3F7);
    // The song mode colours serve as the quiz colours here: Look passes them as the second colour
    // of each part, next to the quiz icons.
    button->_songModeBackgroundColor = Color::Hex(0xFFB74D);
    button->_buttonOutlineImage = outline;
    button->_defaultModeOutlineColor = Color::Hex(0xFFFFFF);
    button->_songModeOutlineColor = Color::Hex(0xFFF59D);
    button->_buttonShineImage = shine;
    button->_defaultShineColor = Color::Hex(0xFFFFFF, 0.8f);
    button->_songModeShineColor = Color::Hex(0xFFFFFF, 0.5f);
    button->_canvasRect = RectTransform::Of(canvas);
    // Mirrors the place in the bottom corner, (-110, 110), for canvases that are too narrow; Awake
    // applies it.
    button->_positionInTopCorner = {-110, -110, 0};
    return button;
}

Text* NameLabel(GameObject* canvas) {
    GameObject* go = CreateUIObjectAt("AnimalName", canvas, {0.5f, 1}, {760, 120});
    RectTransform::Of(go)->setAnchoredPosition({0, -90});
    auto* label = go->AddComponent<Text>();
    label->fontSize = 84;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::Hex(0x2E7D32);
    label->raycastTarget = false;
    // Long names shrink to fit the 760 × 120 box, from size 84 down to 40 at the least.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 40;
    label->resizeTextMaxSize = 84;
    return label;
}

}  // namespace

void BuildRotavoxScene() {
    auto [canvas, game] = BuildGameScene<Rotavox_Manager>(Game::Rotavox, Color::Hex(0xE8F6E0));
    auto* screen = RectTransform::Of(canvas);

    // What is made later is drawn over what came before, so the order of these calls matters: the
    // quiz pattern must come before the wheel to lie behind it.
    CanvasGroup* quizLayer =
        PatternLayer("QuizModeLayer", canvas, Color::Hex(0xE3F2FD, 0.7f), "Rotavox_Question");
    Rotavox_WheelItemPtr music;
    std::vector<Rotavox_WheelItemPtr> items = Items(music);
    // Items has to run first, since it fills `music`. The list is moved into the wheel, while the
    // music item is passed as another reference to the same object.
    Rotavox_Wheel* wheel = BuildWheel(canvas, std::move(items), music);
    Rotavox_Handle* lever = BuildLever(canvas, wheel);
    Rotavox_ChangeGameModeButton* modeButton = BuildModeButton(canvas, wheel);

    // The music mode's dancers and confetti, over the wheel.
    GameObject* musicLayer = Layer("MusicModeLayer", canvas, true);
    std::vector<Handle<MusicalLearning::MusicalLearning_SongModeCharacter>> characters = {
        MusicalLearning::BuildSongModeCharacter(musicLayer, "DancerFrog", "Rotavox_DancerFrog", {0.1f, 0.55f},
                                                {300, 300}, screen),
        MusicalLearning::BuildSongModeCharacter(musicLayer, "DancerChick", "Rotavox_DancerChick",
                                                {0.3f, 0.8f}, {260, 260}, screen)};
    ParticleSystem* confetti =
        BuildBurstParticles(musicLayer, "MusicConfetti", {0.5f, 1},
                            {.sprites = {"particle_note", "particle_notes", "star_gold", "heart_pink"},
                             .duration = 2,
                             .lifetime = {3, 4},
                             .speed = {60, 160},
                             .size = {40, 70},
                             .gravity = 8,
                             .coneAngle = 80,
                             .streamRate = 6});

    Text* name = NameLabel(canvas);
    auto* nameShow = name->gameObject()->AddComponent<ScaleTweenAnimations>();
    // Hidden means shrunk to nothing in x and y, and the label starts that way.
    nameShow->HidingScale = {0, 0, 1};
    nameShow->_hideInstantlyOnAwake = true;
    GameObject* soundsObject = CreateUIObject("GameSounds", canvas);
    auto* sounds = soundsObject->AddComponent<Rotavox_GameSounds>();
    sounds->_audioSource = soundsObject->AddComponent<AudioSource>();
    sounds->_songClip = Resources::Load<AudioClip>("Songs/Rotavox_Song");
    sounds->_wordText = name;
    sounds->_wordTextScaleAnimations = nameShow;
    sounds->_jukebox = GameObject::Find("Jukebox")->GetComponent<Jukebox>();

    // The anchor is a share of the height: 320 / 720 is about 0.44, which puts the burst on the
    // window when the canvas is 720 high.
    ParticleSystem* centred = BuildBurstParticles(canvas, "CenteredParticles", {0.5f, kWindowY / 720},
                                                  {.sprites = {"star_gold", "particle_flower"}, .count = 12});

    // The manager came with the scene, before any of these parts existed, so its references can
    // only be filled in now.
    game->_wheel = wheel;
    game->_handle = lever;
    game->GameSounds = sounds;
    game->_musicModeConfettiParticles = confetti;
    game->_musicModeCanvasGroup = musicLayer->GetComponent<CanvasGroup>();
    game->_characters = characters;
    game->_changeGameModeButton = modeButton;
    game->_quizModeCanvasGroup = quizLayer;
    game->_findTheAnimalVoiceKey = "Rotavox_FindTheAnimal";
    game->_timeBetweeenWhatIsItSoundsRange = {7, 11};
    game->_whereIsItVoiceKeys = {"Rotavox_WhereIsIt", "Rotavox_CanYouFindIt"};
    game->_onWheelSectionCenteredParticles = centred;
    game->_timeBetweenTutorialPhases = 1;
    game->_tapHereVoiceKeys = {"Rotavox_PullTheLever", "Rotavox_TapTheLever"};
    game->_keepSearchingVoiceKeys = {"Rotavox_KeepLooking"};
    game->_tapHereForMoreFunKey = "TapForMoreFun";
    // A reminder after a quiet spell or three wrong animals in a row.
    game->_timeWithoutInteractionToRemindTutorial = 15;
    game->_incorrectInputsToRemindTutorial = 3;
}

}  // namespace Tumblewick::Games::Rotavox
