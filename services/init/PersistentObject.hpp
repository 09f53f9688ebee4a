// Keeps its object, with every component on it, alive across all later scene loads.
#pragma once
#include "engine/core/Component.hpp"

class PersistentObject : public engine::Component {
  public:
    void Start() override;
};
