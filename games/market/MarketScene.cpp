// The market's scene, laid out for small hands on a 1280 × 720 reference screen: four baskets of
// 240 × 200 px on a cloth along the top (goods of 120 px; the cloth widens with the screen), the order ticket
// below left and the bag of 300 px below right, all clear of the home button.
#include "games/market/MarketScene.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/market/Market_ClothFitting.hpp"
#include "games/market/Market_Manager.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/game/GameScene.hpp"
#include "shell/layout/AdaptiveGridFitter.hpp"

namespace Tumblewick::Games::Market {
namespace {

using namespace engine;

// The number of baskets and their places hang together: four, 260 px apart, just fill the cloth,
// so a fifth would need a new spacing.
constexpr int kBaskets = 4;
constexpr int kLines = 3;
constexpr int kBagSlots = 9;       // three lines of up to three goods
constexpr float kFruitSize = 200;  // scaled by the size multipliers: 120 px on the stand

// One row of the table of goods. The names are stems that Goods turns into picture and voice keys;
// the plural is written out because it cannot be derived by adding an s, as with Strawberries.
struct GoodData {
    Market_FruitType type;
    const char* name;
    const char* plural;
    bool isLong;
    bool isCountable;
};

constexpr GoodData kGoods[] = {
    {Market_FruitType::RedApple, "RedApple", "RedApples", false, true},
    {Market_FruitType::GreenApple, "GreenApple", "GreenApples", false, true},
    {Market_FruitType::Strawberry, "Strawberry", "Strawberries", false, true},
    {Market_FruitType::Carrot, "Carrot", "Carrots", true, true},
    {Market_FruitType::Cucumber, "Cucumber", "Cucumbers", true, true},
    {Market_FruitType::Corn, "Corn", "Corns", true, true},
    {Market_FruitType::Banana, "Banana", "Bananas", true, true},
    // "a bunch of grapes" is said without the number when one is wanted.
    {Market_FruitType::Grapes, "Grapes", "GrapesPlural", false, false},
    {Market_FruitType::Orange, "Orange", "Oranges", false, true},
};

// Builds the goods the manager owns. Strawberry becomes Market_Strawberry for both the picture and
// the voice, with Market_Strawberries as the plural voice, so a new row needs assets under those
// names.
std::vector<Market_Fruit> Goods() {
    std::vector<Market_Fruit> goods;
    for (const GoodData& g : kGoods) {
        std::string name = std::string("Market_") + g.name;
        goods.push_back({g.type, name, name, std::string("Market_") + g.plural, g.isLong, g.isCountable});
    }
    return goods;
}

// An image that keeps its proportions inside the given size. With catchesTouches false a press
// goes through it to whatever lies beneath, which the goods in a basket rely on.
Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 size,
               bool catchesTouches) {
    auto* image = CreateUIObject(name, parent, size)->AddComponent<Image>();
    image->setSprite(sprite);
    image->preserveAspect = true;
    image->raycastTarget = catchesTouches;
    return image;
}

// A nine-sliced image placed by an anchor given as a fraction of its parent; slicing lets it
// stretch without distorting its borders.
Image* Panel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size, const std::string& sprite,
             bool catchesTouches) {
    auto* image = CreateUIObjectAt(name, parent, anchor, size)->AddComponent<Image>();
    image->setSprite(sprite);
    image->type = Image::Type::Sliced;
    image->raycastTarget = catchesTouches;
    return image;
}

// The basket's own panel takes the touches and its goods do not, so a press anywhere on it, even
// on a good, reaches the one component that handles it.
Market_FruitBasket* MakeBasket(int n, GameObject* stand, float x) {
    GameObject* go =
        Panel("Basket_" + std::to_string(n), stand, {0.5f, 0.5f}, {240, 200}, "Market_Basket", true)
            ->gameObject();
    RectTransform::Of(go)->setAnchoredPosition({x, 0});
    auto* basket = go->AddComponent<Market_FruitBasket>();
    // An object without size, there for its name: SetFruit renames it after the good on show, for
    // example Good_Carrot.
    basket->_goodLabel = CreateUIObject("Good_None", go, {0, 0});
    // The apple is only a first picture, replaced by SetFruit. The order of the images matters,
    // since image i takes position i of a layout and goods are added and removed at the end.
    for (int i = 0; i < Market_FruitBasket::MAX_FRUITS; ++i)
        basket->_fruitImages.push_back(
            Picture("Fruit_" + std::to_string(i), go, "Market_RedApple", {kFruitSize, kFruitSize}, false));
    // Each entry holds the normal positions first and those of long goods second. Two apples sit
    // at -45 and 45, two carrots closer together at -28 and 28. Three round goods form a triangle
    // with the middle one raised by 30, three long ones a row.
    basket->FruitLayouts = {
        {{{0, 10}}, {{0, 10}}},
        {{{-45, 10}, {45, 10}}, {{-28, 10}, {28, 10}}},
        {{{-62, 0}, {0, 30}, {62, 0}}, {{-50, 10}, {0, 10}, {50, 10}}},
    };
    basket->_fruitAppearAudio = "Market_FruitAppear";
    return basket;
}

Market_TicketElement* MakeLine(int i, GameObject* lines) {
    GameObject* go = CreateUIObject("Line_" + std::to_string(i), lines, {360, 90});
    auto* line = go->AddComponent<Market_TicketElement>();
    for (int k = 0; k < 3; ++k)
        line->_fruitImages.push_back(
            Picture("Fruit_" + std::to_string(k), go, "Market_RedApple", {kFruitSize, kFruitSize}, false));
    // The same shape as a basket's layouts, but centred on x = 30 instead of 0 to leave room for
    // the tick on the left: two goods at -15 and 75 have their middle at 30, and so do three at
    // -60, 30 and 120.
    line->FruitLayouts = {
        {{{30, 0}}, {{30, 0}}},
        {{{-15, 0}, {75, 0}}, {{0, 0}, {60, 0}}},
        {{{-60, 0}, {30, 0}, {120, 0}}, {{-30, 0}, {30, 0}, {90, 0}}},
    };
    Image* tick = Picture("Tick", go, "Market_Tick", {70, 70}, false);
    RectTransform::Of(tick->gameObject())->setAnchoredPosition({-135, 0});
    line->_completedTag = tick->gameObject();
    // Hidden from the start; the line keeps it as its completed tag.
    tick->gameObject()->SetActive(false);
    return line;
}

// Lets the ticket and the bag appear and vanish by scale. Both shrink to nothing in width and
// height only, and begin hidden because the hiding on waking is instant.
ScaleTweenAnimations* ShowByScale(GameObject* go) {
    auto* show = go->AddComponent<ScaleTweenAnimations>();
    show->HidingScale = {0, 0, 1};
    show->_hideInstantlyOnAwake = true;
    return show;
}

}  // namespace

// Lays the screen out from back to front: stand, ticket, bag, then the grabbed good, which is
// created last among the canvas's children so that it is drawn over them. The manager gets its
// references at the end, when all the parts exist.
void BuildMarketScene() {
    auto [canvas, game] = BuildGameScene<Market_Manager>(Game::Market, Color::Hex(0xFFF8E7));
    game->_fruits = Goods();

    // The stand: its cloth, as wide as the screen right of the home button, and the baskets.
    Image* cloth = Panel("Stand", canvas, {0.5f, 0.7f}, {0, 250}, "Market_Cloth", false);
    GameObject* stand = cloth->gameObject();
    // The anchors span 1060 of 1280 px and the panel's own width is 0, so the width follows the
    // canvas alone: 1060 px at 1280, 1325 px at 1600.
    RectTransform::Of(stand)->setAnchorMin({170.0f / 1280, 0.7f});
    RectTransform::Of(stand)->setAnchorMax({1230.0f / 1280, 0.7f});
    auto* clothFitting = stand->AddComponent<Market_ClothFitting>();
    clothFitting->_image = cloth;
    // Must match the span of the anchors above, so that at the reference width the fitting divides
    // by 1 and changes nothing.
    clothFitting->_originalWidth = 1060;
    auto* marketStand = stand->AddComponent<Market_MarketStand>();
    // The centres fall at -390, -130, 130 and 390. Baskets of 240 px leave gaps of 20, and the
    // outer edges at 510 either side stay within the cloth's 530.
    for (int n = 0; n < kBaskets; ++n)
        marketStand->_fruitBaskets.push_back(MakeBasket(n + 1, stand, -390.0f + 260.0f * n));

    GameObject* ticket =
        Panel("Ticket", canvas, {0.3f, 0.25f}, {400, 310}, "Market_Ticket", false)->gameObject();
    auto* ticketOrder = ticket->AddComponent<Market_TicketOrder>();
    // The lines share the paper in a grid of one column, the fitter sizing them to it.
    GameObject* lines = CreateUIObject("Lines", ticket, {380, 290});
    lines->AddComponent<GridLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
    auto* gridFitter = lines->AddComponent<Quarrow::AdaptiveGridFitter>();
    // The fitter's largest cell, 360 × 90, is the size MakeLine gives a line; three of them with
    // two gaps of 10 take exactly the 290 px of the holder.
    gridFitter->_canBeAssymetric = true;
    gridFitter->_maxCellWidth = 360;
    gridFitter->_maxCellHeight = 90;
    gridFitter->_minSpacing = 5;
    gridFitter->_maxSpacing = 10;
    ticketOrder->_gridFitter = gridFitter;
    // A ticket stretched taller than it was drawn keeps its shape.
    auto* aspect = ticket->AddComponent<AspectRatioFitter>();
    aspect->aspectMode = AspectRatioFitter::AspectMode::HeightControlsWidth;
    aspect->aspectRatio = 400.0f / 310;
    // Starts switched off and is handed to the order together with the height of 310. That height
    // and the ratio both come from the ticket's drawn size of 400 × 310, so the three change
    // together.
    aspect->setEnabled(false);
    ticketOrder->_aspectRatioFitter = aspect;
    ticketOrder->_fitAtHeight = 310;
    for (int i = 0; i < kLines; ++i) ticketOrder->_ticketElements.push_back(MakeLine(i, lines));

    GameObject* bag =
        Panel("ShoppingBag", canvas, {0.72f, 0.25f}, {300, 300}, "Market_Bag", true)->gameObject();
    auto* shoppingBag = bag->AddComponent<Market_ShoppingBag>();
    // One slot for every good an order can ask for: kLines lines of at most three. Fewer slots
    // would leave a full order without room.
    for (int k = 0; k < kBagSlots; ++k) {
        Image* slot =
            Picture("Slot_" + std::to_string(k), bag, "Market_RedApple", {kFruitSize, kFruitSize}, false);
        // Fills rows of three from the left, the first row lowest. Slot 5 is in column 2 of row 1,
        // which gives (80, -5). The steps are smaller than a good, so neighbours overlap like
        // things in a bag.
        RectTransform::Of(slot->gameObject())
            ->setAnchoredPosition({-80.0f + 80.0f * (k % 3), -80.0f + 75.0f * (k / 3)});
        shoppingBag->_fruitImages.push_back(slot);
    }
    shoppingBag->Center = CreateUIObject("BagCenter", bag, {10, 10});
    shoppingBag->_particleSystem =
        BuildBurstParticles(bag, "Sparkles", {0.5f, 0.5f}, {.sprites = {"sparkle", "star_gold"}});

    // The good under the finger: over everything, letting the pointer through to the bag.
    GameObject* grabbed = CreateUIObject("GrabbedFruit", canvas, {kFruitSize, kFruitSize});
    auto* grabbedFruit = grabbed->AddComponent<Market_GrabbedFruit>();
    grabbedFruit->_image = grabbed->AddComponent<Image>();
    grabbedFruit->_image->preserveAspect = true;
    grabbedFruit->_image->raycastTarget = false;
    auto* follow = grabbed->AddComponent<FollowPointer>();
    follow->_rectTransform = RectTransform::Of(grabbed);
    follow->_canvas = canvas->GetComponent<Canvas>();
    // Following is off and the object inactive until a good is picked up; otherwise an empty
    // picture would trail the pointer from the start.
    follow->setEnabled(false);
    grabbedFruit->_followPointer = follow;
    grabbed->SetActive(false);

    // From here on the manager is wired to the parts. The baskets need no reference back, as each
    // looks the manager up by itself.
    game->_marketStand = marketStand;
    game->_ticketOrder = ticketOrder;
    game->_shoppingBag = shoppingBag;
    game->_grabbedFruit = grabbedFruit;
    game->_ticketTweenAnimations = ShowByScale(ticket);
    game->_bagTweenAnimations = ShowByScale(bag);
    game->_addFruitToBagAudio = "Market_AddFruit";
    game->_completedOrderAudio = "Market_CompletedOrder";
    game->_returnFruitFromBagAudio = "Market_ReturnFruit";
    game->_startVoiceKey = "Market_Start";
    game->_weWantVoiceKey = "Market_WeWant";
    game->_youCanDoItVoiceKeys = {"ComeOnYouCanDoIt", "KeepItUp", "YouAreDoingGreat"};
    // A reminder after a quiet spell or a few wrong drops in a row: the hand shows the way.
    game->_timeWithoutInteractionToRemindTutorial = 20;
    game->_incorrectInputsToRemindTutorial = 3;
}

}  // namespace Tumblewick::Games::Market
