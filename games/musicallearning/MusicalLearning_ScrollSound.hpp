// The carousel's per-item transition effect: passes each moving button its distance from the centre
// line, so it can tick as it crosses.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/ScrollSnap.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_ScrollSound : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::ScrollSnap> _scrollSnap;

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnItemTransition(engine::RectTransform* item, float distance);
};

}  // namespace Tumblewick::Games::MusicalLearning
