// The video app: a little cartoon (a tween on its own object, with its sound) on a coloured screen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Image.hpp"
#include "games/smartphone/Smartphone_App.hpp"

namespace Tumblewick::Games::Smartphone {

struct Smartphone_Video {
    engine::Handle<engine::TweenAnimation> Animation;
    Smartphone_App::Clip Audio;
    engine::Color BackgroundColor = engine::Color::White();
};

class Smartphone_VideoApp : public Smartphone_App {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _backgroundImage;
    std::string _smartphoneAnimationTriggerName = "3_Video_1";
    std::vector<Smartphone_Video> _possibleVideos;

    int currentVideo() const { return _currentVideo; }

  protected:
    void OnStartOpen() override;
    void OnCompleteClose() override;

  private:
    void StartRandomTweenAnimation();
    void StopTweenAnimation();

    int _currentVideo = -1;
    int _lastVideo = -1;
};

}  // namespace Tumblewick::Games::Smartphone
