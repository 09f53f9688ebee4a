// A localized label with a fixed text before and after the localized one, such as "★ " and " ★".
#pragma once
#include <string>

#include "services/localization/SetText.hpp"

namespace Quenzibo {

class ExtendedSetText : public SetText {
  public:
    // Scene-set.
    std::string _prefixText;
    std::string _suffixText;

    void ApplyText(const std::string& text) override { SetText::ApplyText(_prefixText + text + _suffixText); }
};

}  // namespace Quenzibo
