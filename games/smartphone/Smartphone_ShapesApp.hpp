// The shapes app: a shape with its name, a few pops, then its name said; it closes itself once the
// name has been said (it is set not to close by time).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "games/smartphone/Smartphone_App.hpp"
#include "services/localization/SetText.hpp"

namespace Tumblewick::Games::Smartphone {

struct Smartphone_Shape {
    std::shared_ptr<engine::Sprite> Sprite;
    engine::Handle<engine::ParticleSystem> Particles;
    std::string NameKey;
    std::string LocalizedAudioKey;
    Smartphone_App::Clip OnOpenAudioClip;
    int OnOpenAudioRepetitions = 1;
    float TimeBetweenRepetitions = 0.3f;
    float TimeBetweenSoundAndVoiceClips = 0.2f;
};

class Smartphone_ShapesApp : public Smartphone_App {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _image;
    engine::Handle<Quenzibo::SetText> _setText;
    std::vector<Smartphone_Shape> _shapes;

    int currentShape() const { return _currentShape; }

  protected:
    void OnStartOpen() override;
    void OnCompleteOpen() override;

  private:
    engine::Routine SayShapeAndClose();

    int _currentShape = -1;
    int _lastShape = -1;
};

}  // namespace Tumblewick::Games::Smartphone
