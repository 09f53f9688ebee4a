// An icon of the toy phone: in Apps mode it opens its app; in Numbers mode it says its number (0 to 9)
// with a burst of that number, and an icon with any other number opens its app and turns the phone
// back to Apps mode.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_App;
class Smartphone_Manager;

class Smartphone_AppButton : public engine::Component {
  public:
    // Scene-set.
    int _number = 0;
    engine::Handle<Smartphone_App> App;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::ParticleSystem> _numberParticles;
    int _numberParticlesIndex = 0;
    std::vector<std::string> _tapHereVoiceKeys;

    bool soundCoolingDown() const { return _soundCoolingDown; }

    void OnPress();

    void Awake() override;
    void Start() override;

  private:
    void SayNumber();

    bool _soundCoolingDown = false;
    engine::Handle<Smartphone_Manager> _manager;
};

}  // namespace Tumblewick::Games::Smartphone
