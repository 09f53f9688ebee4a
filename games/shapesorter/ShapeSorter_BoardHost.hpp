// What the board's pieces and holes ask of the game that runs it: the input switch, the hole under the
// finger, the held piece, the sparkles, the pending list and the spoken lines. The game registers
// itself when it is created; the board finds it on its first update and holds it weakly.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Tumblewick::Games::ShapeSorter {

class ShapeSorter_Piece;
class ShapeSorter_Hole;
class ShapeSorter_HoleParticlesManager;

class ShapeSorter_BoardHost {
  public:
    virtual ~ShapeSorter_BoardHost() = default;

    // The host registered last, or null once it has been destroyed.
    static ShapeSorter_BoardHost* Current() { return dynamic_cast<ShapeSorter_BoardHost*>(current_.get()); }

    virtual bool InputEnabled() const = 0;
    virtual ShapeSorter_Hole* HoleBeingPointedAt() const = 0;
    virtual void SetHoleBeingPointedAt(ShapeSorter_Hole* hole) = 0;
    virtual void SetGrabbedPiece(ShapeSorter_Piece* piece) = 0;
    virtual ShapeSorter_HoleParticlesManager* HolesParticlesManager() const = 0;
    virtual void RemovePiece(ShapeSorter_Piece* piece) = 0;
    virtual void PlayCorrectShapeAudio(const std::string& shapePhraseVoiceKey) = 0;
    virtual void StopPlayCorrectShapeAudioRoutine() = 0;
    virtual void PlayVoiceSound(const std::string& key, bool crucial) = 0;
    virtual void PlayCorrectVoiceSound() = 0;
    virtual void OnCorrectInput(bool playVoiceSound) = 0;
    virtual bool OnIncorrectInput(bool playVoiceSound) = 0;

  protected:
    static void Register(engine::Component* self) { current_ = self; }

  private:
    static inline engine::Handle<engine::Component> current_;
};

}  // namespace Tumblewick::Games::ShapeSorter
