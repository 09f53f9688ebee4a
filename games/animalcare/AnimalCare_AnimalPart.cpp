// A body part: its dirt, what the finger over it starts, and its shine.
#include "games/animalcare/AnimalCare_AnimalPart.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"

namespace Tumblewick::Games::AnimalCare {

// Looked up on first use and kept; while there is no manager yet, each call tries again.
AnimalCare_Manager* AnimalCare_AnimalPart::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<AnimalCare_Manager>();
    return _manager.get();
}

void AnimalCare_AnimalPart::Initialize(AnimalCare_Animal* animal) {
    Manager();
    _animal = animal;
    // Initialize runs every round, but the callback may be added only once, or it would pile up
    // with each round. It switches the shine object off when its animation ends.
    if (_shineAnimatedObject && !_shineHooked) {
        _shineHooked = true;
        engine::Handle<engine::TweenAnimation> shine = _shineAnimatedObject;
        _shineAnimatedObject->onComplete.Add(this, [shine] {
            if (shine) shine->gameObject()->SetActive(false);
        });
    }
}

// Gives null when the manager, its pool or the config is missing, so callers must check the
// result.
AnimalCare_CleanableObject* AnimalCare_AnimalPart::SpawnCleanableObject(
    const AnimalCare_CleanableObjectConfigPtr& config) {
    AnimalCare_Manager* manager = Manager();
    if (!manager || !manager->CleanableObjectsGestor || !config) return nullptr;
    // Maskable objects go under the outline and the others over it. If the chosen parent is not
    // set, the part's own object takes its place.
    engine::GameObject* parent =
        config->Maskable ? CleanableObjectsParentUnderOutline.get() : CleanableObjectsParentOverOutline.get();
    return manager->CleanableObjectsGestor->SpawnCleanableObject(config, parent ? parent : gameObject());
}

void AnimalCare_AnimalPart::AddDirt(const AnimalCare_CleanableObjectConfigPtr& dirtConfig) {
    AnimalCare_CleanableObject* dirt = SpawnCleanableObject(dirtConfig);
    if (!dirt) return;
    engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    auto* place = engine::RectTransform::Of(dirt->gameObject());
    if (!rect || !place) return;
    engine::Vec2 size = rect->rect().size();
    // The outline is enabled only while a spot is being looked for and is switched off again
    // below.
    if (_collider) _collider->setEnabled(true);
    // Any spot when there is no outline to keep to; with one, a bounded search, since an outline that
    // misses its rectangle would never give a spot inside it.
    bool inside = !_collider;
    for (int tries = 0; !inside && tries < kMaxDirtPlacementTries; ++tries) {
        // Spots are drawn around the centre: a part 200 wide gives x from -100 to 100. The dirt
        // has to be moved first, because the outline is then tested against its resulting
        // transform position.
        place->setAnchoredPosition(
            {engine::Random::Range(-size.x / 2, size.x / 2), engine::Random::Range(-size.y / 2, size.y / 2)});
        inside = _collider->OverlapPoint(dirt->transform()->position());
    }
    // Reached only with an outline, since without one the search counts as done from the start and
    // the dirt stays where it was spawned.
    if (!inside) {
        engine::Log::Warning("WARNING: [AnimalCare_AnimalPart.AddDirt] no spot inside the outline of " +
                             gameObject()->name() + " after " + std::to_string(kMaxDirtPlacementTries) +
                             " tries; the dirt goes to its centre");
        place->setAnchoredPosition({0, 0});
    }
    if (_collider) _collider->setEnabled(false);
}

void AnimalCare_AnimalPart::DOShine() {
    if (!_shineAnimatedObject) return;
    engine::GameObject* shine = _shineAnimatedObject->gameObject();
    // The object is off after its last shine, so it is switched on before the animation restarts;
    // the callback added in Initialize turns it off again.
    shine->SetActive(true);
    _shineAnimatedObject->DORestart();
}

void AnimalCare_AnimalPart::OnPointerEnter(engine::PointerEventData&) {
    AnimalCare_Manager* manager = Manager();
    if (!manager) return;
    // Recorded even when no tool is in use, so the manager knows the part under the finger either
    // way.
    manager->SetAnimalPartBeingPointedAt(this);
    if (AnimalCare_Tool* tool = manager->ToolInUse()) tool->StartToolEffect(this);
}

void AnimalCare_AnimalPart::OnPointerExit(engine::PointerEventData&) {
    AnimalCare_Manager* manager = Manager();
    if (!manager) return;
    // Moving from one part onto the next may announce the next before the last has been left.
    if (manager->AnimalPartBeingPointedAt() == this) manager->SetAnimalPartBeingPointedAt(nullptr);
    if (AnimalCare_Tool* tool = manager->ToolInUse()) tool->StopToolEffect();
}

}  // namespace Tumblewick::Games::AnimalCare
