// The cascade that plays every key once, in order, when the game starts.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_Key;

class Xylophone_InitialAnimation : public engine::Component {
  public:
    std::vector<engine::Handle<Xylophone_Key>> _keys;  // scene-set, in cascade order

    // A quarter of a second, then each key in turn a tenth of a second apart. Input is not asked:
    // each key reaches the game as a free-play note.
    engine::Routine AnimationRoutine();

    void OnDestroy() override;
};

}  // namespace Tumblewick::Games::Xylophone
