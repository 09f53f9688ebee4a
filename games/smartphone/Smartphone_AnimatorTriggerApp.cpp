/*
 * Sets its triggers once per opening: the two hooks test `_playOnCompleteOpen` in opposite ways,
 * so just one of them calls PlayTriggers. The indices drawn there are kept as members, because the
 * next opening's draw has to avoid them.
 */
#include "games/smartphone/Smartphone_AnimatorTriggerApp.hpp"

#include "games/smartphone/Smartphone_Manager.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_AnimatorTriggerApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    if (!_playOnCompleteOpen) PlayTriggers();
}

void Smartphone_AnimatorTriggerApp::OnCompleteOpen() {
    Smartphone_App::OnCompleteOpen();
    if (_playOnCompleteOpen) PlayTriggers();
}

void Smartphone_AnimatorTriggerApp::PlayTriggers() {
    Smartphone_Manager* manager = Manager();
    // One draw, sized by the phone's list, serves both lists. With lists of 3 and 2 entries an
    // index of 2 sets the phone's trigger but fails `last < count` for the background, which then
    // gets none.
    if (_sameIndexForBoth) PickAnother(_possibleSmartphoneTriggerNames, _lastTriggerNameIndex);
    auto play = [this](engine::Animator* animator, const std::vector<std::string>& names, int& last) {
        const int count = static_cast<int>(names.size());
        if (count == 0) return;
        if (_sameIndexForBoth)
            last = _lastTriggerNameIndex;
        else
            PickAnother(count, last);
        if (animator && last >= 0 && last < count) animator->SetTrigger(names[last]);
    };
    play(manager ? manager->SmartphoneAnimator.get() : nullptr, _possibleSmartphoneTriggerNames,
         _lastSmartphoneTriggerNameIndex);
    play(manager ? manager->BackgroundAnimator.get() : nullptr, _possibleBackgroundTriggerNames,
         _lastBackgroundTriggerNameIndex);
}

}  // namespace Tumblewick::Games::Smartphone
