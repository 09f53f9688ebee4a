/*
 * Picks a weather as the app starts to open and shows its object, name, background, icons and
 * sound together. The spoken phrase waits until opening has completed, and the close pauses and
 * hides what the opening started. All three steps reach the pick through the stored index, so they
 * act on the same entry.
 */
#include "games/smartphone/Smartphone_WeatherApp.hpp"

#include "engine/core/Random.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"

namespace Tumblewick::Games::Smartphone {

// Gives null for the initial -1 or an index past the end, which callers take as no weather to act
// on. The pointer leads into the vector, so it must not be kept across a change to that list.
const Smartphone_Weather* Smartphone_WeatherApp::Current() const {
    if (_currentWeather < 0 || _currentWeather >= static_cast<int>(_possibleWeathers.size())) return nullptr;
    return &_possibleWeathers[_currentWeather];
}

void Smartphone_WeatherApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    _currentWeather = PickAnother(_possibleWeathers, _lastWeather);
    const Smartphone_Weather* weather = Current();
    if (!weather) return;
    if (weather->WeatherObject) weather->WeatherObject->SetActive(true);
    if (_weatherNameSetText) _weatherNameSetText->SetTextCode(weather->WeatherTextKey);
    if (Smartphone_Manager* manager = Manager(); manager && manager->BackgroundAnimator)
        manager->BackgroundAnimator->SetTrigger(weather->BackgroundAnimationTriggerName);
    RestartAll(weather->IconTweenAnimations);
    PlayClip(weather->WeatherAudioClip);
}

void Smartphone_WeatherApp::OnCompleteOpen() {
    Smartphone_App::OnCompleteOpen();
    const Smartphone_Weather* weather = Current();
    // The empty check also guards the random index below, which needs at least one key to choose
    // from.
    if (!weather || weather->WeatherPhraseAudioKeys.empty()) return;
    const auto& keys = weather->WeatherPhraseAudioKeys;
    PlayClip(VoiceClip(keys[engine::Random::Range(0, static_cast<int>(keys.size()))]));
}

void Smartphone_WeatherApp::OnCompleteClose() {
    Smartphone_App::OnCompleteClose();
    const Smartphone_Weather* weather = Current();
    if (!weather) return;
    PauseAll(weather->IconTweenAnimations);
    if (weather->WeatherObject) weather->WeatherObject->SetActive(false);
}

}  // namespace Tumblewick::Games::Smartphone
