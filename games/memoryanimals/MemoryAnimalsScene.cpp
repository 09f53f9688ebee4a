// The memory game's scene, laid out for small hands on a 1280 × 720 reference screen: at most sixteen
// cards in up to three rows, each at least 150 px wide, on a table clear of the home button.
#include "games/memoryanimals/MemoryAnimalsScene.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/memoryanimals/MemoryAnimals_Manager.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/game/GameScene.hpp"
#include "shell/layout/AdaptiveFlexibleGridFitter.hpp"

namespace Tumblewick::Games::MemoryAnimals {
namespace {

using namespace engine;

constexpr int kCards = 16;  // two for each of the most pairs a round holds
constexpr float kFlipDuration = 0.5f;
const std::vector<std::string> kAnimals = {"Dog",   "Cat",    "Lion", "Pig",   "Frog", "Monkey",
                                           "Panda", "Rabbit", "Cow",  "Chick", "Fox",  "Koala"};

// A picture filling `inset` of its parent on every side (as a fraction of the parent).
Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite, float inset,
               bool catchesTouches) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rect = RectTransform::Of(go);
    rect->setAnchors({inset, inset}, {1 - inset, 1 - inset});
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    auto* image = go->AddComponent<Image>();
    image->setSprite(sprite);
    image->preserveAspect = inset > 0;
    image->raycastTarget = catchesTouches;
    return image;
}

MemoryAnimals_Card* MakeCard(int idx, GameObject* grid) {
    GameObject* go = CreateUIObject("Card_" + std::to_string(idx), grid, {150, 190});
    auto* card = go->AddComponent<MemoryAnimals_Card>();
    card->_idx = idx;
    card->FlipDuration = kFlipDuration;
    card->_flipAudioClip = "MemoryAnimals_Flip";

    Image* back = Picture("Back", go, "MemoryAnimals_CardBack", 0, true);
    back->type = Image::Type::Sliced;
    Picture("Paw", back->gameObject(), "MemoryAnimals_CardBackPaw", 0.22f, false);
    card->_backSide = back->gameObject();

    Image* front = Picture("Front", go, "MemoryAnimals_CardFront", 0, true);
    front->type = Image::Type::Sliced;
    card->IconImage = Picture("Icon", front->gameObject(), "MemoryAnimals_Dog", 0.1f, false);
    card->_frontSide = front->gameObject();
    front->gameObject()->SetActive(false);

    card->_pictureLabel = CreateUIObject(MemoryAnimals_Card::kPictureLabelPrefix, go, {0, 0});
    card->_particles =
        BuildBurstParticles(go, "Sparkles", {0.5f, 0.5f}, {.sprites = {"sparkle", "star_gold"}, .count = 10});
    go->SetActive(false);
    return card;
}

}  // namespace

void BuildMemoryAnimalsScene() {
    auto [canvas, game] = BuildGameScene<MemoryAnimals_Manager>(Game::MemoryAnimals, Color::Hex(0xFFF4E0));

    // The table sits right of the home button, so no card ever hides under it.
    GameObject* table = CreateUIObjectAt("Table", canvas, {0.5f, 0.5f}, {1060, 680});
    RectTransform::Of(table)->setAnchoredPosition({60, 0});
    auto* tableImage = table->AddComponent<Image>();
    tableImage->setSprite("MemoryAnimals_Table");
    tableImage->type = Image::Type::Sliced;
    tableImage->raycastTarget = false;

    GameObject* gridObject = CreateUIObjectAt("Grid", table, {0.5f, 0.5f}, {1010, 640});
    auto* layout = gridObject->AddComponent<GridLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    auto* fitter = gridObject->AddComponent<Quarrow::AdaptiveFlexibleGridFitter>();
    fitter->_maxCellSize = 250;
    fitter->_targetCellAspectRatio = 0.8f;
    fitter->_minColumns = 1;
    fitter->_maxColumns = 8;
    fitter->_minSpacing = fitter->_maxSpacing = 22;
    auto* grid = gridObject->AddComponent<MemoryAnimals_Grid>();
    grid->_gridFitter = fitter;
    grid->CardFlipDuration = kFlipDuration;
    for (int i = 0; i < kCards; ++i) grid->_completeGrid.push_back(MakeCard(i, gridObject));

    // The cards come from below the screen and go back there.
    GameObject* hand = CreateUIObjectAt("DealersHand", canvas, {0.5f, 0.0f}, {10, 10});
    RectTransform::Of(hand)->setAnchoredPosition({0, -160});

    game->_grid = grid;
    game->_dealersHandTransform = hand->transform();
    for (const std::string& animal : kAnimals) game->_sprites.push_back("MemoryAnimals_" + animal);
    game->_correctAudioClip = "MemoryAnimals_Found";
    game->_incorrectAudioClip = "MemoryAnimals_Wrong";
    game->_rememberLocalizationKey = "MemoryAnimals_Remember";
    game->_findThePairsLocalizationKeys = {"MemoryAnimals_FindThePairs", "MemoryAnimals_FindTwoTheSame"};
    game->_tapHereVoiceKey = "MemoryAnimals_TapHere";
    game->_timeForPossitiveReinforcementVoiceRange = {5, 8};
    game->_possitiveReinforcementVoiceKeys = {"MemoryAnimals_WhereIsItsFriend",
                                              "MemoryAnimals_FindTheOtherOne", "ComeOnYouCanDoIt"};
    // A quiet spell, or four wrong pairs in a row, and the hand walks the child through the pairs.
    game->_timeWithoutInteractionToRemindTutorial = 20;
    game->_incorrectInputsToRemindTutorial = 4;
}

}  // namespace Tumblewick::Games::MemoryAnimals
