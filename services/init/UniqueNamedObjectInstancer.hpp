// A scene's bootstrap of the app-wide service objects: when created (before the scene's ordinary
// components) it copies every listed template whose object name no live service object has yet, then
// removes its own object. Only the first scene opened in a run therefore creates the services.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace Quenzibo {

class UniqueNamedObjectInstancer : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -1000;

    // Names of object templates registered with engine::Resources, in the order they are copied.
    std::vector<std::string> templates;

    void Awake() override;
};

}  // namespace Quenzibo
