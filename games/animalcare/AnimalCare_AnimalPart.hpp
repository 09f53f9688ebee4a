// One body part of an animal: it carries the dirt, foam and marks (clipped under its outline or drawn
// over it), tells the manager when the finger is over it so a held tool works on it, and shines once
// the animal is clean.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "games/animalcare/AnimalCare_CleanableObjectConfig.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_Animal;
class AnimalCare_CleanableObject;
class AnimalCare_Manager;

class AnimalCare_AnimalPart : public engine::Component,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler {
  public:
    // Random spots drawn before dirt that will not land inside the outline is put at the part's centre.
    static constexpr int kMaxDirtPlacementTries = 64;

    // Scene-set.
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::GameObject> CleanableObjectsParentUnderOutline;
    engine::Handle<engine::GameObject> CleanableObjectsParentOverOutline;
    engine::Handle<engine::TweenAnimation> _shineAnimatedObject;
    engine::Handle<engine::PolygonCollider2D> _collider;  // the part's outline
    bool IsHead = false;

    void Initialize(AnimalCare_Animal* animal);
    void AddDirt(const AnimalCare_CleanableObjectConfigPtr& dirtConfig);
    AnimalCare_CleanableObject* SpawnCleanableObject(const AnimalCare_CleanableObjectConfigPtr& config);
    void DOShine();
    AnimalCare_Animal* Animal() const { return _animal.get(); }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

  private:
    AnimalCare_Manager* Manager();

    engine::Handle<AnimalCare_Animal> _animal;
    engine::Handle<AnimalCare_Manager> _manager;
    bool _shineHooked = false;
};

}  // namespace Tumblewick::Games::AnimalCare
