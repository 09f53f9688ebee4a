// The parental gate: a popup on which an adult types a birth year on digit buttons. A four-digit year
// giving an age from 18 to 120 passes: the gate closes and runs the actions waiting for it, once; a
// wrong fourth digit shakes and clears the entry; closing the gate any other way drops the actions.
// Adult-only things (the parents' panel, outbound links, rating) open only through it.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "services/init/Singleton.hpp"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace Quenzibo {

class Popup;

class AgeVerification : public Singleton<AgeVerification> {
  public:
    static constexpr int MIN_AGE_YEARS = 18;
    static constexpr int MAX_AGE_YEARS = 120;

    // Scene-set.
    engine::Handle<Popup> _popup;
    engine::Handle<engine::Text> solution;                    // the digits typed
    engine::Handle<engine::Animator> shakeAnimator;           // triggers "shake" when the age is wrong
    std::vector<engine::Handle<engine::Button>> num_buttons;  // the button at index i types i

    // The actions to run once the gate passes.
    engine::Event<> OnOverAge;

    Popup* popup() const { return _popup.get(); }

    // Runs `action` once an adult has passed the gate, which opens now; false (logged) when the scene
    // has no gate, and then the action never runs. The action is dropped if `owner` is destroyed first.
    static bool RequestAccess(const engine::Object* owner, std::function<void()> action);
    // True only while the gate runs the actions of a pass.
    static bool IsGranting();

    // A digit button's work; ignored while the gate is not open.
    void EnterDigit(int digit);

    void Start() override;

  private:
    void Check();
    void ClearEntry();
    void DropPending();

    bool granting_ = false;
};

}  // namespace Quenzibo
