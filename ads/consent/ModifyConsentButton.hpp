// The privacy-options button: shown only to a user under the data-protection rules, once the consent
// step has said so, it opens the consent form again so the choice can be changed.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace Quenzibo {

class ModifyConsentButton : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ConsentPassed();
    void Enable();

    engine::Handle<engine::Button> _button;
    bool enabled_ = false;
};

}  // namespace Quenzibo
