// The weather app: a sky (sun, rain, snow, wind) with its name, its sound and a spoken phrase, while
// the background behind the phone plays along.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "games/smartphone/Smartphone_App.hpp"
#include "services/localization/SetText.hpp"

namespace Tumblewick::Games::Smartphone {

struct Smartphone_Weather {
    engine::Handle<engine::GameObject> WeatherObject;
    std::string BackgroundAnimationTriggerName;
    std::string WeatherTextKey;
    std::vector<std::string> WeatherPhraseAudioKeys;
    Smartphone_App::Clip WeatherAudioClip;
    TweenAnimations IconTweenAnimations;
};

class Smartphone_WeatherApp : public Smartphone_App {
  public:
    // Scene-set.
    engine::Handle<Quenzibo::SetText> _weatherNameSetText;
    std::vector<Smartphone_Weather> _possibleWeathers;

    int currentWeather() const { return _currentWeather; }

  protected:
    void OnStartOpen() override;
    void OnCompleteOpen() override;
    void OnCompleteClose() override;

  private:
    const Smartphone_Weather* Current() const;

    int _currentWeather = -1;
    int _lastWeather = -1;
};

}  // namespace Tumblewick::Games::Smartphone
