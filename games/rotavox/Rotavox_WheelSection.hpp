// One picture slot of the wheel's ring. Centred in the window it plays its item (an animal's name,
// sound and name again, or the music mode with a pulse); passing the hidden changer area it takes the
// item that follows its neighbour's, so the pictures run through the whole item list.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "games/rotavox/Rotavox_WheelItem.hpp"

namespace Tumblewick::Games::Rotavox {

class Rotavox_Wheel;
class Rotavox_Manager;

class Rotavox_WheelSection : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _iconImage;
    engine::Handle<engine::Image> _frameImage;
    engine::Handle<Rotavox_Wheel> _wheel;
    int _index = 0;  // its place in the wheel's ring

    Rotavox_WheelItemPtr WheelItem;

    engine::Vec3 IconPosition() const;
    bool dancing() const { return _dancing; }

    void SetWheelItem(Rotavox_WheelItemPtr item);
    void OnCentered();
    void OnDeselected();
    void CheckForWheelItemChange();
    void StartDancing();
    void StopDancing();

    void Start() override;
    void OnDestroy() override;

  private:
    Rotavox_Manager* Manager();

    engine::TweenPtr _onCenteredPunchTween;
    engine::SequencePtr _dancingSequence;
    bool _dancing = false;
    engine::Handle<Rotavox_Manager> _manager;
};

}  // namespace Tumblewick::Games::Rotavox
