#include "services/parental/AgeVerificationButton.hpp"

#include "engine/ui/Button.hpp"
#include "services/parental/AgeVerification.hpp"

namespace Quenzibo {

void AgeVerificationButton::Start() {
    if (auto* b = button.get())
        b->onClick.Add(this, [this] {
            // Bound to this button: a button destroyed before the pass runs nothing.
            AgeVerification::RequestAccess(this, [this] { onClickAfterAgeVerification.Invoke(); });
        });
}

}  // namespace Quenzibo
