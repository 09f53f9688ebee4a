// One balloon of the celebration: it rises at a speed of its own, drifts sideways, wears a colour drawn
// for each flight, and pops when pressed (a burst, a sound, then back to the pool). A balloon is
// always reset when it is put away, whichever way it left the screen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games {

class CelebrationManager;

class Balloon : public engine::Component, public engine::IPointerDownHandler {
  public:
    float _minVerticalSpeed = 25;
    float _maxVerticalSpeed = 35;
    float _maxHorizontalSpeed = 15;
    std::vector<engine::Handle<engine::Image>> _coloredImages;
    std::vector<engine::Handle<engine::Image>> _nonColoredImages;
    engine::Handle<engine::ParticleSystem> _coloredParticles;
    engine::Handle<engine::ParticleSystem> _nonColoredParticles;
    std::string _balloonPopAudioName;
    std::vector<engine::Color> _colors;

    float VerticalSpeed = 0;
    float HorizontalSpeed = 0;
    engine::RectTransform* rectTransform() const { return _rectTransform.get(); }
    bool popped() const { return _popped; }
    engine::Color color() const { return _color; }

    void SetCelebrationManager(CelebrationManager* manager);
    // Draws this flight's speeds and colour.
    void Initialize();
    void Pop();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDisable() override;

  private:
    engine::Routine DespawnAfterPop();
    // Not popped, every picture whole, opaque and touchable again, no tween or burst left.
    void ResetVisuals();

    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<CelebrationManager> _celebrationManager;
    engine::Color _color = engine::Color::White();
    bool _popped = false;
};

}  // namespace Tumblewick::Games
