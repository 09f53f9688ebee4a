// Writes the persistent key-value store to disk when the app is paused or quits, and tells whoever
// keeps data of its own to store it first; each scene change also raises that notice.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Quenzibo {

class DataSaver : public engine::Component {
  public:
    // The class-wide save notice.
    static inline engine::Event<> OnSaveData;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void SceneChanging(std::string current, std::string next);
    void Save(const char* why);
};

}  // namespace Quenzibo
