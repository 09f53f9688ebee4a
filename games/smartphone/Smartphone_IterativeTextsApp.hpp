// An app that shows and says the next of its texts at each opening ("Hello!", "Bye-bye!"), round and
// round; it ends no round.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "games/smartphone/Smartphone_App.hpp"

namespace Tumblewick::Games::Smartphone {

struct Smartphone_IterativeText {
    bool UseNameKey = true;
    std::string NameKey;  // a text code, when UseNameKey
    std::string Text;     // shown as it is otherwise
    Smartphone_App::Clip OnOpenAudioClip;
    std::string LocalizedAudioKey;
};

class Smartphone_IterativeTextsApp : public Smartphone_App {
  public:
    // Scene-set.
    engine::Handle<engine::Text> _text;
    std::vector<Smartphone_IterativeText> _texts;

    int currentIteration() const { return _currentIteration; }

  protected:
    void OnStartOpen() override;
    void OnCompleteOpen() override;
    void OnCompleteClose() override;

  private:
    int _currentIteration = 0;
};

}  // namespace Tumblewick::Games::Smartphone
