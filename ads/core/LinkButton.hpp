// A button that opens a web address for a grown-up: behind the parental gate, and only http(s)
// addresses, through the platform's opener. Once the gate has passed it tells the ads service that the
// coming loss of the foreground is the app's own, so no app-open ad greets the return.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class LinkButton : public engine::Component {
  public:
    // Scene values.
    engine::Handle<engine::Button> button;
    std::string url;

    void Awake() override;

  private:
    void Open();
};

}  // namespace Quenzibo
