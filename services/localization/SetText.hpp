// Shows a text code's text on the label of its object and shows it again on every language change.
// Table texts write a line break as backslash and n, which becomes a real break here.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace Quenzibo {

class SetText : public engine::Component {
  public:
    // Scene-set; an empty code leaves the label as it is.
    std::string textCode;

    const std::string& GetTextCode() const { return textCode; }
    // Stores the code and shows its text at once.
    void SetTextCode(const std::string& code);
    // Shows `text` on the label (with its breaks made real).
    virtual void ApplyText(const std::string& text);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Refresh();

    // The engine has one label class, with rich text as a setting, so one reference serves for both
    // the rich-text and the plain label.
    engine::Handle<engine::Text> _label;
};

}  // namespace Quenzibo
