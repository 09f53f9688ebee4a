// Plays a library sound whenever the button on its object is clicked.
#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace Quenzibo {

class OnClickSound : public engine::Component {
  public:
    // Scene-set.
    std::string audioName;

    void Awake() override;
};

}  // namespace Quenzibo
