/*
 * Holds actions back until a fitting birth year is typed. RequestAccess queues the action on the
 * scene's gate and opens the popup; the digit buttons feed EnterDigit, and Check then passes,
 * waits for more digits or rejects the entry. Start ties the popup's opening to clearing the entry
 * and its closing to dropping the queue, so neither carries over to the next opening.
 */
#include "services/parental/AgeVerification.hpp"

#include <algorithm>
#include <charconv>

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "services/popups/Popup.hpp"

namespace Quenzibo {

bool AgeVerification::RequestAccess(const engine::Object* owner, std::function<void()> action) {
    auto* gate = Instance();
    Popup* gatePopup = gate ? gate->popup() : nullptr;
    if (!gatePopup) {
        engine::Log::Error(
            "[AgeVerification.RequestAccess] No parental gate in this scene: the adult action stays locked");
        return false;
    }
    // Queued before opening, which is fine because opening clears the typed entry and not the
    // queue.
    auto pending = gate->OnOverAge.Add(owner, std::move(action));
    gatePopup->Open();
    if (gatePopup->isOpen()) return true;
    gate->OnOverAge.Remove(pending);  // a gate that cannot open would keep it for another adult's pass
    engine::Log::Error(
        "[AgeVerification.RequestAccess] The parental gate did not open: the adult action stays locked");
    return false;
}

bool AgeVerification::IsGranting() {
    auto* gate = Instance();
    return gate && gate->granting_;
}

void AgeVerification::Start() {
    // Each handler captures its own copy of digit; an unset handle just leaves that digit without
    // a button.
    for (int digit = 0; digit < static_cast<int>(num_buttons.size()); ++digit)
        if (auto* button = num_buttons[digit].get())
            button->onClick.Add(this, [this, digit] { EnterDigit(digit); });
    if (auto* p = popup()) {
        p->OnOpen.Add(this, &AgeVerification::ClearEntry);
        p->OnClose.Add(this, &AgeVerification::DropPending);
    }
}

void AgeVerification::EnterDigit(int digit) {
    auto* label = solution.get();
    auto* p = popup();
    if (!label || !p || !p->isOpen()) return;
    label->text += std::to_string(digit);
    Check();
}

void AgeVerification::Check() {
    auto* label = solution.get();
    std::string entry = label->text;
    std::erase(entry, ' ');
    if (entry.find('_') != std::string::npos) return;
    int year = 0;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), year);
    bool isNumber = error == std::errc() && end == entry.data() + entry.size();
    // tm_year counts from 1900. Month and day play no part: 2000 typed at any time in 2020 gives
    // 20.
    int age = engine::Time::LocalNow().tm_year + 1900 - year;
    if (isNumber && age >= MIN_AGE_YEARS && age <= MAX_AGE_YEARS) {
        // The actions are copied out first because Close triggers DropPending, which empties
        // OnOverAge. An action that requests access again joins the emptied queue, not the one now
        // running.
        auto pending = OnOverAge;
        OnOverAge.Clear();
        popup()->Close();
        granting_ = true;
        pending.Invoke();
        granting_ = false;
        return;
    }
    // Three digits or fewer may still become a year; a fourth that does not is wrong at once.
    if (entry.size() > 3) {
        if (auto* animator = shakeAnimator.get()) animator->SetTrigger("shake");
        label->text.clear();
    }
}

void AgeVerification::ClearEntry() {
    if (auto* label = solution.get()) label->text.clear();
}

void AgeVerification::DropPending() {
    OnOverAge.Clear();
}

}  // namespace Quenzibo
