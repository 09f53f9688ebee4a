// Stand-in of the consent platform's consent form: loaded after the profile's delay (or failing by
// the profile), then shown as a dialog a person answers with accept or decline. When
// the profile names an answer, the dialog gives it by itself after the profile's time.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "sdk/ConsentInformation.hpp"

namespace sdk {

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
  public:
    static constexpr const char* kTitle = "Your privacy";
    static constexpr const char* kMessage =
        "We and our partners use data to show ads. Do you agree to personalised ads and measurement?";

    using LoadCallback =
        std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;
    using DismissCallback = std::function<void(std::optional<FormError> error)>;

    static void Load(LoadCallback done);
    // The dialog on screen, or null.
    static ConsentForm* Shown();

    // `dismissed` comes once the person has answered (or at once with an error when this form is
    // already on screen or was answered before).
    void Show(DismissCallback dismissed);
    bool visible() const { return Shown() == this; }
    // Takes the dialog off screen unanswered (MobileAds::Start calls this).
    static void Reset();

    // What a person taps.
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

  private:
    void Answer(bool accepted);

    DismissCallback dismissed_;
    bool used_ = false;
};

}  // namespace sdk
