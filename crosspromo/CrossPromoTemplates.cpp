/*
 * Registers the builders behind four template names; each one puts together an object under the
 * parent it is given and returns it. The strip's box and the store's boxes are assembled from the
 * same helpers, then a component gets handles to the parts it works with and is connected to the
 * click. Boxes start out hidden, by a zero alpha or a white cover, and are built to be revealed
 * later.
 */
#include "crosspromo/CrossPromoTemplates.hpp"

#include "crosspromo/CrossPromoBarGameBox.hpp"
#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "crosspromo/CrossPromoStoreGameBox.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/audio/OnClickSound.hpp"

namespace Quenzibo::CrossPromo {
namespace {
using namespace engine;

// Sliced drawing keeps the corners of a frame whole while it stretches; icons are drawn unsliced
// and keep their own aspect instead.
Image* Picture(GameObject* go, const std::string& sprite, Color colour, bool sliced) {
    auto* image = go->AddComponent<Image>();
    image->setSprite(sprite);
    image->color = colour;
    if (sliced) image->type = Image::Type::Sliced;
    return image;
}

// A rounded card that is a button with the tap sound; its picture is the tinted target.
Button* Card(GameObject* go, Image* background) {
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = background;
    go->AddComponent<OnClickSound>()->audioName = "click";
    return button;
}

GameObject* BarGameBox(GameObject* parent) {
    GameObject* box = CreateUIObject(Utilities::_crossPromoBarGameBoxName, parent, {100, 100});
    auto* canvas = box->AddComponent<Canvas>();
    auto* group = box->AddComponent<CanvasGroup>();
    // The box can be seen only once something raises this alpha, which the component can do
    // through its handle.
    group->alpha = 0;
    Image* frame = Picture(box, "QNZ_TileFrame", Color::White(), true);
    // An inset of 0.12 on each side leaves 76 of the box's 100 units.
    auto* icon = Picture(CreateStretchedUIObject("Icon", box, {0.12f, 0.12f}, {0.88f, 0.88f}),
                         Utilities::_DefaultIconName, Color::White(), false);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    auto* component = box->AddComponent<CrossPromoBarGameBox>();
    component->m_canvas = canvas;
    component->m_canvasGroup = group;
    component->m_gameIcon = icon;
    Card(box, frame)->onClick.Add(component, &CrossPromoBarGameBox::Click);
    return box;
}

// The tile and the banner share their look: the game's colour behind its picture, the name below on
// the card, and a white cover until the picture is shown.
template <class Box>
GameObject* StoreBox(const char* name, GameObject* parent, Vec2 pictureMin, Vec2 pictureMax) {
    GameObject* tile = CreateUIObject(name, parent, {300, 390});
    Image* card = Picture(tile, "QNZ_TileFrame", Color::White(), true);
    // Creation order is drawing order here: colour, picture, name, then the cover over all three.
    // The colour starts 0.02 below the picture, so at 0.28 for the tile and 0.22 for the banner,
    // which keeps both above the name's 0.2.
    Image* colour =
        Picture(CreateStretchedUIObject("Colour", tile, {0.05f, pictureMin.y - 0.02f}, {0.95f, 0.97f}),
                "QNZ_Tile", Color::White(), true);
    colour->raycastTarget = false;
    Image* icon = Picture(CreateStretchedUIObject("Icon", tile, pictureMin, pictureMax),
                          Utilities::_DefaultIconName, Color::White(), false);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Text* label = CardLabel(CreateStretchedUIObject("Name", tile, {0, 0}, {1, 0.2f}));
    Image* cover =
        Picture(CreateStretchedUIObject("Cover", tile, {0, 0}, {1, 1}), "QNZ_Tile", Color::White(), true);
    // Taps pass through the cover, so the button's interactable flag is what holds them back until
    // the picture is shown.
    cover->raycastTarget = false;
    auto* box = tile->AddComponent<Box>();
    box->m_gameIcon = icon;
    box->m_background = colour;
    box->m_gameNameText = label;
    box->m_fadeImg = cover;
    box->m_button = Card(tile, card);
    // The cast gives object and method the same class when Box is the featured banner; Box must
    // therefore derive from CrossPromoStoreGameBox.
    box->m_button->onClick.Add(static_cast<CrossPromoStoreGameBox*>(box), &CrossPromoStoreGameBox::Click);
    box->m_button->interactable = false;  // until the picture is shown and the cover has faded
    return tile;
}

}  // namespace

// Has to run before any of these names is loaded.
void RegisterCrossPromoTemplates() {
    Resources::RegisterTemplate({Utilities::_crossPromoInfoLoaderName, [](GameObject* parent) {
                                     auto* go =
                                         GameObject::Create(Utilities::_crossPromoInfoLoaderName, parent);
                                     go->AddComponent<CrossPromoInfoLoader>();
                                     return go;
                                 }});
    Resources::RegisterTemplate({Utilities::_crossPromoBarGameBoxName, BarGameBox});
    // On the starting 300 x 390 the picture's area is 228 x 253.5; the banner's limits below give
    // its picture a larger share both ways.
    Resources::RegisterTemplate({Utilities::_crossPromoStoreGameBoxName, [](GameObject* parent) {
                                     return StoreBox<CrossPromoStoreGameBox>(
                                         Utilities::_crossPromoStoreGameBoxName, parent, {0.12f, 0.3f},
                                         {0.88f, 0.95f});
                                 }});
    Resources::RegisterTemplate({Utilities::_crossPromoStoreFeaturedName, [](GameObject* parent) {
                                     return StoreBox<CrossPromoStoreFeatured>(
                                         Utilities::_crossPromoStoreFeaturedName, parent, {0.06f, 0.24f},
                                         {0.94f, 0.95f});
                                 }});
}

engine::Text* CardLabel(engine::GameObject* go) {
    using namespace engine;
    auto* label = go->AddComponent<Text>();
    // The largest fitted size equals the set one, so best fit can only shrink a long name.
    label->fontSize = 34;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 18;
    label->resizeTextMaxSize = 34;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::Hex(0x4A2C82);
    label->raycastTarget = false;
    return label;
}

}  // namespace Quenzibo::CrossPromo
