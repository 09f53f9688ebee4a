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
    const int phoneCount = static_cast<int>(_possibleSmartphoneTriggerNames.size());
    const int backgroundCount = static_cast<int>(_possibleBackgroundTriggerNames.size());
    if (_sameIndexForBoth) _lastTriggerNameIndex = PickAnother(phoneCount, _lastTriggerNameIndex);
    auto pick = [this](int count, int& last) {
        if (!_sameIndexForBoth)
            last = PickAnother(count, last);
        else
            last = _lastTriggerNameIndex;
        return last >= 0 && last < count ? last : -1;
    };
    if (phoneCount > 0) {
        int index = pick(phoneCount, _lastSmartphoneTriggerNameIndex);
        if (index >= 0 && manager && manager->SmartphoneAnimator)
            manager->SmartphoneAnimator->SetTrigger(_possibleSmartphoneTriggerNames[index]);
    }
    if (backgroundCount > 0) {
        int index = pick(backgroundCount, _lastBackgroundTriggerNameIndex);
        if (index >= 0 && manager && manager->BackgroundAnimator)
            manager->BackgroundAnimator->SetTrigger(_possibleBackgroundTriggerNames[index]);
    }
}

}  // namespace Tumblewick::Games::Smartphone
