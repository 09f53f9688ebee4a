// An app that sets a trigger on the phone's animator and one on the background's, drawn at random and
// never the previous one (the first draw is measured against the first entry, so it never picks it).
#pragma once
#include <string>
#include <vector>

#include "games/smartphone/Smartphone_App.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_AnimatorTriggerApp : public Smartphone_App {
  public:
    // Scene-set.
    std::vector<std::string> _possibleSmartphoneTriggerNames;
    std::vector<std::string> _possibleBackgroundTriggerNames;
    bool _sameIndexForBoth = false;  // the two lists are then equally long
    bool _playOnCompleteOpen = false;

    int lastSmartphoneTriggerNameIndex() const { return _lastSmartphoneTriggerNameIndex; }
    int lastBackgroundTriggerNameIndex() const { return _lastBackgroundTriggerNameIndex; }

  protected:
    void OnStartOpen() override;
    void OnCompleteOpen() override;

  private:
    void PlayTriggers();

    int _lastTriggerNameIndex = 0;
    int _lastSmartphoneTriggerNameIndex = 0;
    int _lastBackgroundTriggerNameIndex = 0;
};

}  // namespace Tumblewick::Games::Smartphone
