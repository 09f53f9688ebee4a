// The xylophone's scene, laid out for small hands on a 1280 × 720 reference screen: keys 124 px wide
// and 250 to 340 px tall in rainbow colours, notes as wide as a key, a 150 px mode button.
#include "games/xylophone/XylophoneScene.hpp"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/xylophone/Xylophone_BackgroundElementsColorsManager.hpp"
#include "games/xylophone/Xylophone_ChangeGameModeButton.hpp"
#include "games/xylophone/Xylophone_CharacterAnimations.hpp"
#include "games/xylophone/Xylophone_InitialAnimation.hpp"
#include "games/xylophone/Xylophone_Key.hpp"
#include "games/xylophone/Xylophone_KeyLayoutFitter.hpp"
#include "games/xylophone/Xylophone_KeyParticlesManager.hpp"
#include "games/xylophone/Xylophone_Manager.hpp"
#include "games/xylophone/Xylophone_NoteTrailGradient.hpp"
#include "games/xylophone/Xylophone_SongHolderTweenDestroyer.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/Pictures.hpp"
#include "shell/game/GameScene.hpp"

namespace Tumblewick::Games::Xylophone {
namespace {

using namespace engine;

constexpr float kKeyWidth = 124;
constexpr float kKeySpacing = 16;
// Eight keys and the seven gaps between them: 992 + 112 = 1104 px, which leaves 88 px on either
// side of the 1280 px reference. The rails and the key fitter take their width from this too.
constexpr float kRowWidth = 8 * kKeyWidth + 7 * kKeySpacing;
constexpr float kRowY = 200;  // the key row's centre above the bottom edge
constexpr float kModeButtonSize = 150;
// On the tallest key, 340 px, this puts the point 272 px above the bottom and 68 px below the top.
constexpr float kKeyPoint = 0.8f;  // of a key's height, from its bottom

// One entry per key; its place in kKeys is the key's index throughout the scene.
struct KeyLook {
    const char* note;  // the key's name in the songs' texts and its pitch
    unsigned color;
};

// The order here is the order from left to right, and the same index picks the key, its note name
// and its particles. kRowWidth spells out 8 and 7 by hand, so a change in the number of keys has
// to be made there as well.
constexpr std::array<KeyLook, 8> kKeys = {{{"C5", 0xFF5252},
                                           {"D5", 0xFF9800},
                                           {"E5", 0xFFD600},
                                           {"F5", 0x66BB6A},
                                           {"G5", 0x26C6DA},
                                           {"A5", 0x42A5F5},
                                           {"B5", 0x7E57C2},
                                           {"C6", 0xEC407A}}};

// In the order they are played; each is two texts under XylophoneSongs/.
constexpr std::array kSongs = {"TwinkleTwinkle", "MaryHadALittleLamb", "HotCrossBuns", "RowYourBoat",
                               "OldMacDonald",   "LondonBridge",       "JingleBells"};

// Adds a child that fills its parent whatever the parent's size, and hands back its Image so that
// callers can go on to colour it or set it up.
Image* Stretched(const std::string& name, GameObject* parent, const std::string& sprite) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform::Of(go)->Stretch();
    return Picture(go, sprite);
}

// Builds the sky, floor and bubbles and gives the colour manager handles to them, so a mode change
// can recolour them without searching the scene.
Xylophone_BackgroundElementsColorsManager* BuildBackground(GameObject* canvas) {
    auto* colors = canvas->AddComponent<Xylophone_BackgroundElementsColorsManager>();
    Image* sky = Stretched("Sky", canvas, "");
    // Anchor and pivot both lie at the bottom centre, so the floor stands on the screen's lower
    // edge and rises 300 px. At 3000 px it is wider than twice the reference screen and runs past
    // both sides.
    GameObject* floor = CreateUIObjectAt("Floor", canvas, {0.5f, 0}, {3000, 300});
    RectTransform::Of(floor)->setPivot({0.5f, 0});
    Image* ground = Picture(floor, "Xylophone_Floor");
    std::vector<Handle<Image>> bubbles;
    // Each row is the horizontal anchor, the vertical anchor and the size: the first bubble sits
    // 8% across and 55% up and is 150 px square.
    constexpr std::array<std::array<float, 3>, 4> kBubbles = {
        {{0.08f, 0.55f, 150}, {0.93f, 0.48f, 110}, {0.72f, 0.9f, 90}, {0.28f, 0.92f, 70}}};
    for (std::size_t i = 0; i < kBubbles.size(); ++i) {
        auto [x, y, size] = kBubbles[i];
        bubbles.emplace_back(
            Picture(CreateUIObjectAt("Bubble" + std::to_string(i), canvas, {x, y}, {size, size}),
                    "Xylophone_Bubble"));
    }
    // Each entry lists its pictures, then the free play colour, then the song mode colour. The
    // four bubbles share one entry and so change colour together.
    colors->_backgroundElements = {
        {{sky}, Color::Hex(0xE3F6FF), Color::Hex(0xEDE4FF)},
        {{ground}, Color::Hex(0xFFF1D6), Color::Hex(0xFFE3F1)},
        {bubbles, Color::Hex(0xFFFFFF), Color::Hex(0xFFF7B8)},
    };
    colors->_colorTweenDuration = 0.6f;
    colors->_colorTweenEase = Ease::InOutSine;
    return colors;
}

// A frog that sways, dances while notes come and jumps now and then.
void BuildCharacter(GameObject* canvas) {
    // Hung from the top edge with its centre 125 px down, which leaves 30 px above the 190 px box.
    GameObject* frog = CreateUIObjectAt("Character", canvas, {0.5f, 1}, {190, 190});
    RectTransform::Of(frog)->setAnchoredPosition({0, -125});
    Picture(frog, "Xylophone_Character")->preserveAspect = true;
    auto controller = std::make_shared<AnimatorController>();
    // These trigger names must match the ones Xylophone_CharacterAnimations sends; the scene
    // leaves that component's defaults, Idle, Dance and Jump, as they are.
    controller->AddTrigger("Idle");
    controller->AddTrigger("Dance");
    controller->AddTrigger("Jump");
    controller->AddState("Idle", 2.4f, true).motion = ProceduralMotion::IdleSway(5, 0.03f);
    controller->AddState("Dance", 0.9f, true).motion = ProceduralMotion::Dance(22, 12, 1);
    controller->AddState("Jump", 0.6f).motion = ProceduralMotion::Bounce(70);
    // Idle and Dance can be entered from any state, so a jump in progress does not hold up the
    // return to idle.
    controller->AddAnyStateTransition("Idle").If("Idle");
    controller->AddAnyStateTransition("Dance").If("Dance");
    // Jump can be entered only from Dance. It needs no trigger to leave: once its 0.6 s motion has
    // played through, the exit time leads back to Dance.
    controller->AddTransition("Dance", "Jump").If("Jump");
    controller->AddTransition("Jump", "Dance").ExitTime(1);
    auto* animator = frog->AddComponent<Animator>();
    animator->setController(controller);
    auto* character = frog->AddComponent<Xylophone_CharacterAnimations>();
    character->_animator = animator;
    // The dance outlasts the latest note by 2.5 s, while jumps are drawn 1.5 to 3.5 s apart, so a
    // single note may or may not bring a jump.
    character->_timeToReturnToIdle = 2.5f;
    character->_timeToJumpRange = {1.5f, 3.5f};
}

// Lays two rails behind the keys at 290 and 110 px above the bottom edge. They are 1164 px long
// and so stick out 30 px beyond the row at each end.
void BuildFrame(GameObject* canvas) {
    for (float dy : {90.0f, -90.0f}) {
        GameObject* rail =
            CreateUIObjectAt(dy > 0 ? "RailTop" : "RailBottom", canvas, {0.5f, 0}, {kRowWidth + 60, 30});
        RectTransform::Of(rail)->setAnchoredPosition({0, kRowY + dy});
        Picture(rail, "Xylophone_Rail");
    }
}

// Builds one key as a parent with a highlight, a touchable body with two pegs, and a glow. The
// index must be a valid place in kKeys, since it picks the note and colour and is stored as the
// key's note index.
Xylophone_Key* BuildKey(GameObject* row, int index, float height) {
    const KeyLook& look = kKeys[index];
    Color color = Color::Hex(look.color);
    GameObject* go = CreateUIObject("Key_" + std::string(look.note), row, {kKeyWidth, height});
    // The key's point (where the notes land, the hand points and the particles start) is near its
    // top, so a waiting note sits on the key's upper end and stands out above the shorter keys.
    RectTransform::Of(go)->setPivot({0.5f, kKeyPoint});
    // 44 px larger in both directions, so a 22 px rim shows all round the body.
    GameObject* highlight = CreateUIObject("Highlight", go, {kKeyWidth + 44, height + 44});
    Picture(highlight, "Xylophone_KeyHighlight")->type = Image::Type::Sliced;
    GameObject* body = CreateUIObject("Body", go, {kKeyWidth, height});
    auto* bodyImage = Picture(body, "Xylophone_Key", color);
    bodyImage->type = Image::Type::Sliced;
    bodyImage->raycastTarget = true;  // the key's touch area
    // The same 90 px offsets as the rails in BuildFrame. Keys are centred on the row whatever
    // their height, so the pegs land on the rails; change both places together.
    for (float dy : {90.0f, -90.0f}) {
        GameObject* peg = CreateUIObjectAt("Peg", body, {0.5f, 0.5f}, {20, 20});
        RectTransform::Of(peg)->setAnchoredPosition({0, dy});
        Picture(peg, "Xylophone_Peg");
    }
    GameObject* glow = CreateUIObject("Glow", go, {kKeyWidth, height});
    Picture(glow, "Xylophone_Key", Color::Hex(0xFFFFFF, 0.6f))->type = Image::Type::Sliced;
    // Hidden at first; the key receives it below as the gradient for its correct-note feedback.
    glow->SetActive(false);

    auto* key = go->AddComponent<Xylophone_Key>();
    key->_noteIdx = index;
    key->NoteColor = color;
    key->_highlight = highlight;
    key->_correctFeedbackGradient = RectTransform::Of(glow);
    key->_correctFeedbackDuration = 0.45f;
    // The clip is found by note name, so the first key loads Sounds/Xylophone_Key_C5. A new name
    // in kKeys needs a sound to match.
    key->_audioClip = Resources::Load<AudioClip>("Sounds/Xylophone_Key_" + std::string(look.note));
    key->_delay = 0.25f;
    return key;
}

// The six pictures of a note, by duration class: long notes are hearts and squares, the common quarter
// a ball, quick ones stars and rings.
const std::array<const char*, Xylophone_Note::kDurationClasses> kNoteSprites = {
    "Xylophone_Note_Heart", "Xylophone_Note_Square", "Xylophone_Note_Triangle",
    "Xylophone_Note_Ball",  "Xylophone_Note_Star",   "Xylophone_Note_Ring"};

// Returns a name and a function that builds one note under a given parent. Nothing is built here;
// a fresh note with its own trail, outline and body comes from each call of that function.
ObjectTemplate NoteTemplate() {
    return {"Xylophone_Note", [](GameObject* parent) {
                GameObject* go = CreateUIObject("Note", parent, {kKeyWidth, kKeyWidth});
                GameObject* trail = CreateUIObject("Trail", go);
                auto* trailRect = RectTransform::Of(trail);
                // The trail spans the middle 60% of the note's width, about 74 px of 124. It
                // starts at the note's centre and, with the offset below, ends 160 px above its
                // top: 62 + 160 = 222 px in all.
                trailRect->setAnchors({0.2f, 0.5f}, {0.8f, 1});
                // With the pivot at the lower end, scaling the trail keeps its foot at the note's
                // centre.
                trailRect->setPivot({0.5f, 0});
                trailRect->setOffsetMin({0, 0});
                trailRect->setOffsetMax({0, 160});
                Picture(trail, "Xylophone_Trail", Color::Hex(0xFFFFFF, 0.55f));
                auto* streak = trail->AddComponent<Xylophone_NoteTrailGradient>();
                streak->_note = RectTransform::Of(go);
                // The width the note is built with, so the trail has a reference to compare the
                // note's actual width against. It must follow the size given to the note above.
                streak->_originalNoteWidth = kKeyWidth;
                streak->_maxNoteVelocity = 500;
                auto* note = go->AddComponent<Xylophone_Note>();
                note->_outlineImage = Stretched("Outline", go, "");
                GameObject* body = CreateUIObject("Body", go);
                auto* bodyRect = RectTransform::Of(body);
                // Insets the body by 14% on each side. With no extra size it is 72% of the note,
                // about 89 px, and leaves roughly 17 px of outline around it at any note size.
                bodyRect->setAnchors({0.14f, 0.14f}, {0.86f, 0.86f});
                bodyRect->setSizeDelta({0, 0});
                note->_bodyImage = Picture(body, "");
                // Both lists are filled from the same names in the same order, so one duration
                // class picks the same shape for outline and body.
                for (const char* name : kNoteSprites) {
                    note->_outlineSprites.push_back(Pictures::Get(name));
                    note->_bodySprites.push_back(Pictures::Get(name));
                }
                return go;
            }};
}

// Builds the round button with both icon sets and both sets of colours. The component switches
// between them later, so nothing here depends on the current mode.
Xylophone_ChangeGameModeButton* BuildModeButton(GameObject* canvas) {
    GameObject* go = CreateUIObjectAt("ModeButton", canvas, {1, 1}, {kModeButtonSize, kModeButtonSize});
    // The centre lies 110 px in from the top and right edges; with a radius of 75 px this leaves a
    // 35 px margin.
    RectTransform::Of(go)->setAnchoredPosition({-110, -110});
    auto* outline = Stretched("Outline", go, "Xylophone_Disc");
    outline->raycastTarget = true;  // the whole disc is the touch area
    // 20 px smaller than the outline disc, which shows as a 10 px ring around it.
    GameObject* background = CreateUIObject("Background", go, {kModeButtonSize - 20, kModeButtonSize - 20});
    auto* backgroundImage = Picture(background, "Xylophone_Disc");
    GameObject* shine = CreateUIObjectAt("Shine", go, {0.32f, 0.7f}, {34, 22});
    auto* shineImage = Picture(shine, "Xylophone_Disc");
    GameObject* songIcons = CreateUIObject("DefaultIcons", go, {96, 96});  // free play: "play a song"
    Picture(songIcons, "Xylophone_SongIcon")->preserveAspect = true;
    GameObject* freeIcons = CreateUIObject("SongModeIcons", go, {96, 96});  // a song: "back to free play"
    Picture(freeIcons, "Xylophone_FreePlayIcon")->preserveAspect = true;

    auto* button = go->AddComponent<Xylophone_ChangeGameModeButton>();
    button->_button = go->AddComponent<Button>();
    button->_button->targetGraphic = outline;
    button->_cooldownDuration = 0.6f;
    // The icons show what a press will do, not the mode that is on: the default set offers a song,
    // the song mode set offers free play.
    button->_defaultIconsRect = RectTransform::Of(songIcons);
    button->_songModeIconsRect = RectTransform::Of(freeIcons);
    button->_buttonBackgroundImage = backgroundImage;
    button->_defaultBackgroundColor = Color::Hex(0xFFCA28);
    button->_songModeBackgroundColor = Color::Hex(0x9575CD);
    button->_buttonOutlineImage = outline;
    button->_defaultModeOutlineColor = Color::Hex(0xFFFFFF);
    button->_songModeOutlineColor = Color::Hex(0xFFF59D);
    button->_buttonShineImage = shineImage;
    button->_defaultShineColor = Color::Hex(0xFFFFFF, 0.8f);
    button->_songModeShineColor = Color::Hex(0xFFFFFF, 0.5f);
    return button;
}

}  // namespace

// Builds the pictures and their components first, then hands them to the game at the end, since
// the game's fields refer to objects that must already exist. Keys, note names and particles are
// all filled in kKeys order and have to stay in step.
void BuildXylophoneScene() {
    auto [canvas, game] = BuildGameScene<Xylophone_Manager>(Game::Xylophone, Color::Hex(0xE3F6FF));
    Xylophone_BackgroundElementsColorsManager* colors = BuildBackground(canvas);
    BuildCharacter(canvas);
    BuildFrame(canvas);

    GameObject* row = CreateUIObjectAt("Keys", canvas, {0.5f, 0}, {kRowWidth, 360});
    RectTransform::Of(row)->setAnchoredPosition({0, kRowY});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // The layout only places the keys and neither resizes nor stretches them, so each keeps its
    // own height from the loop below.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Centres the keys on the row, so shorter ones draw in at both top and bottom, like the bars
    // of a real xylophone.
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = kKeySpacing;
    auto* fitter = row->AddComponent<Xylophone_KeyLayoutFitter>();
    fitter->_layoutGroup = layout;
    fitter->_originalWidth = kRowWidth;
    // The built spacing of 16 px lies midway in this range. At the built key width, 8 px gaps
    // would make the row 1048 px wide and 24 px gaps 1160 px.
    fitter->_spacingRange = {8, 24};
    std::vector<Handle<Xylophone_Key>> keys;
    // Each key is 13 px shorter than the one before: 340 px for the first, 327 for the second,
    // down to 249 for the eighth.
    for (int i = 0; i < static_cast<int>(kKeys.size()); ++i)
        keys.emplace_back(BuildKey(row, i, 340 - 13 * i));

    // A point without size at the canvas centre, so its children are placed relative to the middle
    // of the screen.
    GameObject* holder = CreateUIObjectAt("SongHolder", canvas, {0.5f, 0.5f}, {0, 0});
    auto* holderGroup = holder->AddComponent<CanvasGroup>();
    // Notes pass over the keys, and without this a picture in the column could take the touch
    // meant for the key under it.
    holderGroup->blocksRaycasts = false;
    holder->AddComponent<Xylophone_SongHolderTweenDestroyer>()->_canvasGroup = holderGroup;

    auto* particles = CreateUIObject("KeyParticles", canvas)->AddComponent<Xylophone_KeyParticlesManager>();
    // One burst per key, so the particle index equals the key index.
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        particles->_keyParticles.emplace_back(BuildBurstParticles(
            particles->gameObject(), "KeyParticles" + std::to_string(i), {0.5f, 0.5f},
            {.sprites = {"particle_note", "particle_notes", "star_gold"}, .count = 6, .size = {36, 56}}));

    GameObject* dark = Stretched("DarkBackground", canvas, "")->gameObject();
    dark->GetComponent<Image>()->color = Color::Hex(0x1A1033, 0.55f);
    // Starts hidden; the game receives its image below.
    dark->SetActive(false);

    Xylophone_ChangeGameModeButton* modeButton = BuildModeButton(canvas);

    auto* cascade = canvas->AddComponent<Xylophone_InitialAnimation>();
    // The opening cascade and the game get the same keys in the same order, from left to right.
    cascade->_keys = keys;

    game->_keys = keys;
    game->_changeGameModeButton = modeButton;
    game->_initialAnimation = cascade;
    // Loaded while the scene is being built, in the order of kSongs; the first path is
    // XylophoneSongs/TwinkleTwinkle.
    for (const char* song : kSongs)
        game->_songs.push_back(Xylophone_Song::Load("XylophoneSongs/" + std::string(song)));
    game->_songHolder = holderGroup;
    game->_noteTemplate = NoteTemplate();
    game->_notesSeparationFactor = 1.4f;
    game->_noteSpeed = 0.6f;
    // Puts each name at its key's index, so E5, the third entry, stands at index 2 just like its
    // key.
    for (const KeyLook& key : kKeys) game->_noteStrings.emplace_back(key.note);
    game->_backgroundElementsColorsManager = colors;
    game->ParticleManager = particles;
    game->_darkBGImage = dark->GetComponent<Image>();
    game->_startSongModeVoiceKey = "Xylophone_PlayASong";
    game->_tapTheKeysVoiceKey = "Xylophone_TapTheKeys";
    game->_tapForMoreFunVoiceKey = "TapForMoreFun";
    game->_startGameVoiceKeys = {"Xylophone_LetsMakeMusic", "Xylophone_MakeMusicWithMe"};
    game->_letsTryAgainVoiceKeys = {"LetsTryAgain", "Xylophone_TapTheShiningKey"};
    // A reminder after a quiet spell or a few wrong keys in a row.
    game->_timeWithoutInteractionToRemindTutorial = 15;
    game->_incorrectInputsToRemindTutorial = 3;
}

}  // namespace Tumblewick::Games::Xylophone
