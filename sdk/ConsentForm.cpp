/*
 * Delivers a consent form after a delay, puts it on screen and turns the person's answer into a
 * stored choice. Load posts its result, Show places the form in one slot shared by the whole
 * process, and Answer empties that slot, stores the choice through ConsentInformation and posts
 * the dismissal. Callbacks go through MainThreadQueue, so a caller is not called back while still
 * inside Load, Show or Answer.
 */
#include "sdk/ConsentForm.hpp"

#include "sdk/MainThreadQueue.hpp"
#include "sdk/MobileAds.hpp"

namespace sdk {
namespace {
// The dialog stays on screen until it is answered, whoever else holds the form.
std::shared_ptr<ConsentForm>& Current() {
    static std::shared_ptr<ConsentForm> form;
    return form;
}
}  // namespace

void ConsentForm::Load(LoadCallback done) {
    // The outcome is drawn when the load is requested, not when the delay ends.
    bool fails = MobileAds::NextFormLoadFails();
    MainThreadQueue::Post(MobileAds::profile().consent.formLoadSeconds, [fails, done = std::move(done)] {
        if (fails) return done(nullptr, FormError{1, "The consent form could not be loaded."});
        done(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

ConsentForm* ConsentForm::Shown() {
    return Current().get();
}

void ConsentForm::Reset() {
    Current().reset();
}

void ConsentForm::Show(DismissCallback dismissed) {
    if (used_ || visible()) {
        MainThreadQueue::Post(0, [dismissed] {
            dismissed(FormError{4, "The consent form was already shown."});
        });
        return;
    }
    used_ = true;
    dismissed_ = std::move(dismissed);
    Current() = shared_from_this();
    MobileAds::Record("consentForm", {});
    const auto& profile = MobileAds::profile().consent;
    if (profile.answer == MobileAdsProfile::Consent::Answer::None) return;
    bool accepted = profile.answer == MobileAdsProfile::Consent::Answer::Accept;
    // A tap or Reset may come before this timed answer; the weak pointer and the visible() check
    // in Answer then make it do nothing.
    MainThreadQueue::Post(profile.answerSeconds, [weak = weak_from_this(), accepted] {
        if (auto form = weak.lock()) form->Answer(accepted);
    });
}

void ConsentForm::Answer(bool accepted) {
    if (!visible()) return;
    // Emptying the slot first makes visible() false, so a second answer is ignored; `keep` holds
    // the form alive until this method returns, as the slot may own the last reference.
    auto keep = std::move(Current());
    ConsentInformation::Choose(accepted);
    MainThreadQueue::Post(0, [dismissed = std::move(dismissed_)] { dismissed(std::nullopt); });
}

}  // namespace sdk
