// One balloon of the sky: it shows a text, a picture or a colour, drifts left with a sway, and pops
// when the plane touches it — a right one names its objective and praises, a wrong one is described
// and the instruction is said again. Its marker children tell a script what it shows
// ("Objective_<key>") and whether it is right ("RightBalloon" / "WrongBalloon", gone once popped).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics2d/ITriggerHandler2D.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "games/airplane/Airplane_ObjectiveCategory.hpp"

namespace Tumblewick::Games::Airplane {

class Airplane_Manager;

class Airplane_Balloon : public engine::Component, public engine::ITriggerHandler2D {
  public:
    static constexpr const char* kDespawnInvokeName = "DespawnBalloon";
    static constexpr float kFadeAndDespawnDelay = 1.5f;

    // Scene-set.
    engine::Vec2 _speedRange{110, 160};
    std::vector<engine::Handle<engine::Image>> _coloredImages;  // the first one's colour is the balloon's
    std::vector<engine::Handle<engine::Image>> _nonColoredImages;
    std::string _correctPopAudioClip;
    std::string _incorrectPopAudioClip;
    engine::Handle<engine::ParticleSystem> _coloredParticles;
    engine::Handle<engine::ParticleSystem> _correctParticles;
    engine::Handle<engine::ParticleSystem> _incorrectParticles;
    engine::Handle<engine::Text> _objectiveText;
    engine::Handle<engine::Image> _objectiveImage;
    // What a script reads: renamed at every initialisation.
    engine::Handle<engine::GameObject> _objectiveMarker;
    engine::Handle<engine::GameObject> _correctnessMarker;

    float Speed = 0;
    float TimeOfSpawn = 0;

    bool IsCorrectObjective() const { return _isCorrectObjective; }
    bool Popped() const { return _popped; }
    bool Visible() const { return _visible; }
    bool PlayingPopSounds() const { return _playingPopSounds; }
    const std::string& ObjectiveAudioKey() const { return _objectiveAudioKey; }
    engine::Color Color() const;
    // The colour of the picture it shows (white for a text or a colour objective).
    engine::Color ObjectiveImageColor() const;

    void Initialize(const std::string& text, bool isCorrectObjective);
    void Initialize(const Airplane_ObjectiveSprite& sprite, const Airplane_Color& spriteColor,
                    bool isCorrectObjective);
    void Initialize(const Airplane_Color& color, bool isCorrectObjective);
    // The picture form with the balloon colour already drawn.
    void Initialize(const Airplane_ObjectiveSprite& sprite, const Airplane_Color& spriteColor,
                    const Airplane_Color& balloonColor, bool isCorrectObjective);
    // A colour for the balloon: never its own picture's colour for a right balloon whose pictures
    // are coloured at random.
    const Airplane_Color& ChooseRandomColor();
    void SetBalloonColor(engine::Color color);
    void ResetBalloon();
    void Fade();
    void PlayParticles();
    void Pop();
    // Says what it shows (and its picture's colour where pictures are coloured at random).
    engine::Routine PlayObjectiveSound();
    // Out of play at once; back in the pool after a short while.
    void FadeAndDespawn();
    void DespawnBalloon();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDisable() override;

  private:
    void InitializeCommon(bool isCorrectObjective, bool changeColor);
    void ShowContent(bool text, bool image);
    void ShowPicture(const Airplane_ObjectiveSprite& sprite, const Airplane_Color& spriteColor);
    void MarkObjective(const std::string& key);
    Airplane_Manager* Manager();
    engine::Routine PlayPopSoundsRoutine();
    engine::Routine DespawnBalloonWhenReady();
    void KillTweens();

    engine::Handle<Airplane_Manager> _manager;
    bool _isCorrectObjective = false;
    bool _popped = false;
    bool _visible = true;
    bool _playingPopSounds = false;
    std::string _objectiveAudioKey;
    std::string _auxColorAudioKey;
    engine::SequencePtr _objectiveObjectsFadeSequence;
};

}  // namespace Tumblewick::Games::Airplane
