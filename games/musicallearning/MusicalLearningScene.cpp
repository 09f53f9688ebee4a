// The letter carousel's scene, laid out for small hands on a 1280 × 720 reference screen: cards of
// 300 × 390 (more than half the height) in a row that glides under the finger, the centred card at
// full size and its neighbours smaller; the word under the carousel in big letters; the song card
// first, then A to Z, starting on A.
#include "games/musicallearning/MusicalLearningScene.hpp"

#include <array>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "engine/ui/Text.hpp"
#include "games/musicallearning/MusicalLearning_GameSounds.hpp"
#include "games/musicallearning/MusicalLearning_LetterButton.hpp"
#include "games/musicallearning/MusicalLearning_Manager.hpp"
#include "games/musicallearning/MusicalLearning_Scroll.hpp"
#include "games/musicallearning/MusicalLearning_ScrollSound.hpp"
#include "games/musicallearning/MusicalLearning_SongButton.hpp"
#include "games/musicallearning/MusicalLearning_SongModeCharacter.hpp"
#include "games/musicallearning/MusicalLearning_SongModePatternMovement.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/Pictures.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/game/GameScene.hpp"

namespace Tumblewick::Games::MusicalLearning {
namespace {

using namespace engine;

constexpr Vec2 kCardSize{300, 390};
constexpr float kCardSpacing = 50;
constexpr int kStartingPanel = 1;  // A, right of the song card
// Card colours, in turn along the alphabet.
constexpr std::array<unsigned, 6> kCardColors = {0xFF8A80, 0xFFD180, 0xFFF59D, 0xA5D6A7, 0x80D8FF, 0xCE93D8};

// Builds centred text that shrinks to fit its box, down to half the asked size: 140 may fall to
// 70. It takes no touches, so a tap on a glyph still reaches the card beneath it.
Text* Label(GameObject* go, int size, Color color) {
    auto* label = go->AddComponent<Text>();
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = size / 2;
    label->resizeTextMaxSize = size;
    return label;
}

// A card: the panel object carries the button and its touch area; "Content" is what a press punches.
template <class Card>
Card* BuildCard(GameObject* content, const std::string& name, Color color,
                const std::shared_ptr<AudioClip>& tap) {
    GameObject* go = CreateUIObject(name, content, kCardSize);
    // Fully transparent, yet it takes the touches. It sits on the outer object, so the touch area
    // keeps its 300 × 390 while a punch scales only the content inside.
    auto* touch = Picture(go, "", Color::White().WithAlpha(0));
    touch->raycastTarget = true;
    GameObject* inner = CreateStretchedUIObject("Content", go);
    Picture(inner, "MusicalLearning_Card", color)->type = Image::Type::Sliced;
    auto* card = go->AddComponent<Card>();
    card->_button = go->AddComponent<Button>();
    card->_button->targetGraphic = touch;
    card->_buttonContent = RectTransform::Of(inner);
    card->_tapAudioClip = tap;
    return card;
}

// Fills a card with the letter above and its picture below. The button keeps a handle to the
// picture and the letter as text, so both are set here along with the shared card parts.
MusicalLearning_LetterButton* BuildLetter(GameObject* content, char letter, int index,
                                          const std::shared_ptr<AudioClip>& tap) {
    std::string name(1, letter);
    // The six colours repeat along the alphabet: F has index 5 and takes the last one, G has index
    // 6 and takes the first again.
    auto* card = BuildCard<MusicalLearning_LetterButton>(
        content, "Letter_" + name, Color::Hex(kCardColors[index % kCardColors.size()]), tap);
    GameObject* inner = card->_buttonContent->gameObject();
    // Glyph and icon share the 390 of the card's height: the glyph is 150 high around 304, the
    // icon 190 high around 125, which leaves a narrow gap between them.
    GameObject* glyph = CreateUIObjectAt("Glyph", inner, {0.5f, 0.78f}, {260, 150});
    Label(glyph, 140, Color::Hex(0x5D4037))->text = name;
    GameObject* icon = CreateUIObjectAt("Icon", inner, {0.5f, 0.32f}, {190, 190});
    Picture(icon, "")->preserveAspect = true;
    card->_iconImage = icon->GetComponent<Image>();
    card->Letter = name;
    return card;
}

// Notes and stars that rise from the bottom while the song plays.
ParticleSystem* SongParticles(GameObject* canvas, const std::string& name, Vec2 anchor) {
    // With no gravity the notes are not pulled back down, and the cone keeps them near their own
    // side. The stream rate makes them keep coming for as long as the effect runs, unlike the
    // press and reaction bursts, which set a count or none.
    return BuildBurstParticles(canvas, name, anchor,
                               {.sprites = {"particle_note", "particle_notes", "star_gold"},
                                .duration = 2,
                                .lifetime = {2.5f, 3.5f},
                                .speed = {120, 220},
                                .size = {40, 70},
                                .gravity = 0,
                                .coneAngle = 25,
                                .streamRate = 3});
}

// The song mode's pattern: rows of notes drifting down behind the carousel.
CanvasGroup* BuildPattern(GameObject* canvas) {
    GameObject* layer = CreateStretchedUIObject("SongModePattern", canvas);
    auto* group = layer->AddComponent<CanvasGroup>();
    group->alpha = 0;
    // The layer spans the whole screen, so it must let touches through to whatever lies under it.
    group->blocksRaycasts = false;
    Picture(layer, "", Color::Hex(0xFFE0F0, 0.6f));
    // 1440 is twice the reference height, which leaves pattern beyond the screen's edge for the
    // drift to bring in.
    GameObject* pattern = CreateUIObjectAt("Pattern", layer, {0.5f, 0.5f}, {1280, 1440});
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column) {
            // Odd rows move half a column to the right. Dividing by 11.5 keeps the last shifted
            // tile on the edge: column 11 of an odd row gives 11.5 / 11.5 = 1, while in an even
            // row it gives about 0.96. Rows run from 0 / 11 to 11 / 11.
            GameObject* tile = CreateUIObjectAt("Tile", pattern,
                                                {(column + 0.5f * (row % 2)) / 11.5f, row / 11.0f}, {56, 56});
            // The two note pictures alternate like the squares of a chessboard, by whether row
            // plus column is odd.
            Picture(tile, (row + column) % 2 ? "particle_note" : "particle_notes",
                    Color::White().WithAlpha(0.45f));
        }
    auto* movement = pattern->AddComponent<MusicalLearning_SongModePatternMovement>();
    movement->_parent = RectTransform::Of(layer);
    movement->_fullMovementDuration = 10;
    // The layer starts both inactive and at alpha 0, so whoever shows the pattern has to switch
    // the object on as well as raise the group's alpha.
    layer->SetActive(false);
    return group;
}

}  // namespace

// Builds the scene from back to front, then wires it together. Children added to the canvas later
// lie over earlier ones, so the order of the blocks below is also the order of the layers. Parts
// that others refer to, such as the pattern and the dancers, come before the song card that takes
// them.
void BuildMusicalLearningScene() {
    auto [canvas, game] =
        BuildGameScene<MusicalLearning_Manager>(Game::MusicalLearning, Color::Hex(0xFFF6E9));
    auto tap = Resources::Load<AudioClip>("Sounds/MusicalLearning_Tap");
    auto* screen = RectTransform::Of(canvas);

    CanvasGroup* pattern = BuildPattern(canvas);

    GameObject* view = CreateUIObject("Carousel", canvas);
    // On the 720 high reference screen the carousel reaches from 144 to about 634. That is some
    // 490 of height, enough for a 390 card, and it leaves the strip below for the word.
    RectTransform::Of(view)->setAnchors({0, 0.2f}, {1, 0.88f});
    RectTransform::Of(view)->setSizeDelta({0, 0});
    Picture(view, "", Color::White().WithAlpha(0))->raycastTarget = true;  // swipes between the cards
    GameObject* content = CreateUIObject("Content", view);
    view->AddComponent<ScrollRect>()->content = RectTransform::Of(content);
    auto* snap = view->AddComponent<ScrollSnap>();
    // A card of 300 and a gap of 50 put neighbouring panels 350 apart.
    snap->spacing = kCardSpacing;
    snap->startingPanel = kStartingPanel;
    snap->scaleEffect = true;
    // At this scale a card measures 216 × about 281.
    snap->minScale = 0.72f;
    snap->snapSpeed = 9;
    // The sound and the scroll component both work from this one snap component, so they follow
    // the same movement.
    view->AddComponent<MusicalLearning_ScrollSound>()->_scrollSnap = snap;
    auto* scroll = view->AddComponent<MusicalLearning_Scroll>();
    scroll->_scrollSnap = snap;

    // The two dancers mirror each other, at 0.11 and 0.89 of the width. They are added after the
    // carousel and so stand in front of it.
    std::vector<Handle<MusicalLearning_SongModeCharacter>> characters = {
        BuildSongModeCharacter(canvas, "DancerBear", "MusicalLearning_Bear", {0.11f, 0.3f}, {330, 330},
                               screen),
        BuildSongModeCharacter(canvas, "DancerBunny", "MusicalLearning_Bunny", {0.89f, 0.3f}, {330, 330},
                               screen)};

    // The song card must be the first child of the content. Each button reads its place among its
    // siblings as its panel number, so the song gets 0 and A gets 1, which is what kStartingPanel
    // counts on.
    auto* song = BuildCard<MusicalLearning_SongButton>(content, "SongButton", Color::Hex(0xF48FB1), tap);
    GameObject* songIcon =
        CreateUIObjectAt("Icon", song->_buttonContent->gameObject(), {0.5f, 0.5f}, {230, 230});
    Picture(songIcon, "MusicalLearning_SongIcon")->preserveAspect = true;
    song->_songAudioClip = Resources::Load<AudioClip>("Songs/MusicalLearning_Song");
    song->_songModePatternCanvasGroup = pattern;
    // One stream on each side, at a quarter and three quarters of the width, both starting from
    // the bottom edge.
    song->_songModeParticles = {SongParticles(canvas, "SongParticlesLeft", {0.25f, 0}),
                                SongParticles(canvas, "SongParticlesRight", {0.75f, 0})};
    song->_characters = characters;
    song->_pressParticlesSprite = Pictures::Get("particle_note");
    song->_songModeVoiceKeys = {"MusicalLearning_LetsSing", "MusicalLearning_DanceWithMe"};
    // The list is filled in the same order as the content's children, so a position in it equals
    // the panel number. A card added to one but not the other would shift the two apart.
    scroll->_buttons.emplace_back(song);
    // Letter i becomes panel i + 1: Z has i = 25 and is panel 26, the last of 27.
    for (int i = 0; i < 26; ++i)
        scroll->_buttons.emplace_back(BuildLetter(content, static_cast<char>('A' + i), i, tap));

    // The box is 120 high around 72, so it ends at 132, just below the carousel's lower edge at
    // 144. A long word shrinks to as little as 45 to stay within the 900 width.
    GameObject* word = CreateUIObjectAt("Word", canvas, {0.5f, 0.1f}, {900, 120});
    Text* wordText = Label(word, 90, Color::Hex(0x6A1B9A));
    auto* wordShow = word->AddComponent<ScaleTweenAnimations>();
    // Hidden means shrunk to nothing in width and height; the depth stays 1.
    wordShow->HidingScale = {0, 0, 1};
    // Keeps the empty label from showing before the first word is spoken.
    wordShow->_hideInstantlyOnAwake = true;

    GameObject* sounds = CreateUIObject("GameSounds", canvas);
    auto* gameSounds = sounds->AddComponent<MusicalLearning_GameSounds>();
    // This source is for the looping song. Letters and words are spoken through the manager
    // instead, so stopping the source does not cut them.
    gameSounds->_audioSource = sounds->AddComponent<AudioSource>();
    gameSounds->_wordText = wordText;
    gameSounds->_wordTextScaleAnimations = wordShow;
    // How long the word stands at full size, in seconds, between its show and hide animations.
    gameSounds->_timeShowingWord = 1.2f;
    // An object named Jukebox has to exist by this point. PlaySong stops its music so that it does
    // not run under the song.
    gameSounds->_jukebox = GameObject::Find("Jukebox")->GetComponent<Jukebox>();

    ParticleSystem* press =
        BuildBurstParticles(canvas, "PressParticles", {0.5f, 0.55f},
                            {.sprites = {"particle_note"}, .count = 10, .size = {50, 80}});
    ParticleSystem* reaction = BuildBurstParticles(canvas, "ReactionParticles", {0.5f, 0.55f},
                                                   {.sprites = {"star_gold", "heart_pink"}, .count = 18});

    // Invisible, but it covers the whole canvas and takes touches. It is added last so that it
    // lies over the cards, and while it is active no tap or swipe gets to them.
    GameObject* blocker = CreateStretchedUIObject("InputBlocker", canvas);
    Picture(blocker, "", Color::White().WithAlpha(0))->raycastTarget = true;

    // The buttons reach the carousel through this handle to tell whether they are centred; without
    // it a side button would act at once instead of scrolling.
    game->Scroll = scroll;
    game->GameSounds = gameSounds;
    game->_inputBlocker = blocker;
    game->_pressParticles = press;
    game->_reactionParticles = reaction;
    game->_findLetterVoiceKey = "MusicalLearning_FindTheLetter";
    game->_tapHereVoiceKeys = {"MusicalLearning_TapHere", "MusicalLearning_TapThisOne"};
    // A reminder after a quiet spell: a neighbour to tap or a letter to find.
    game->_timeWithoutInteractionToRemindTutorial = 12;
}

}  // namespace Tumblewick::Games::MusicalLearning
