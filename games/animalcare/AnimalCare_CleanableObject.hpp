// One piece of dirt, foam or brush mark on the animal: it grows in with a random look from its config,
// fades towards a faint trace and slides down while the hose washes it, and may remove itself after a
// lifetime. Its gestor hands it out and takes it back.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "games/animalcare/AnimalCare_CleanableObjectConfig.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_CleanableObjectsGestor;

class AnimalCare_CleanableObject : public engine::Component {
  public:
    static constexpr const char* kRemoveInvoke = "Remove";

    // Template-set.
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::ParticleSystem> _particles;
    float _minAlpha = 0.15f;  // opacity when fully washed

    void Initialize(AnimalCare_CleanableObjectConfigPtr config, AnimalCare_CleanableObjectsGestor* gestor);
    // Washes for `deltaTime` seconds; answers whether it is fully washed.
    bool Clean(float deltaTime);
    // The lifetime's end: back to the gestor.
    void Remove();
    // Drops a pending lifetime removal: the object was taken back or handed out again before it came.
    void CancelRemove() { CancelInvoke(kRemoveInvoke); }
    float DistanceToClean() const { return _config ? _config->DistanceToClean : 0; }
    float timeBeenCleaned() const { return _timeBeenCleaned; }
    const AnimalCare_CleanableObjectConfigPtr& config() const { return _config; }

    void OnDisable() override;
    void OnDestroy() override;

  private:
    float _timeToClean = 1;
    float _timeBeenCleaned = 0;
    float _initialAlpha = 1;
    AnimalCare_CleanableObjectConfigPtr _config;
    engine::Handle<AnimalCare_CleanableObjectsGestor> _gestor;
    engine::TweenPtr _scaleUpTween;
};

}  // namespace Tumblewick::Games::AnimalCare
