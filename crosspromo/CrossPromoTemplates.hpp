// The cross-promotion library's packaged object templates: the promoted-games loader, the strip's game
// box and the store scene's tile and featured banner. Boxes are rounded white cards with a soft shadow
// line, big enough for a grown-up's thumb; the store's tiles take the game's own colour.
#pragma once

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quenzibo::CrossPromo {

// "QNZ_CrossPromoInfoLoader", "QNZ_CrossPromoBarGameBox", "QNZ_CrossPromoStoreGameBox" and
// "QNZ_CrossPromoStoreFeatured" become loadable by name.
void RegisterCrossPromoTemplates();

// The cards' purple name line on `go`, centred and fitted between 18 and 34 points (the store's tiles,
// the menu's "More Games" card).
engine::Text* CardLabel(engine::GameObject* go);

}  // namespace Quenzibo::CrossPromo
