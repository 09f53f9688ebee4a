#include "app/SceneList.hpp"

#include "app/AppTemplates.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Tumblewick::App {
namespace {
// Shows that the frame loop runs until the real scenes take its place.
class Heartbeat : public engine::Component {
  public:
    void Start() override { engine::Log::Info("[Heartbeat.Start] The frame loop is running"); }
    void Update() override { ++frames_; }
    void OnApplicationQuit() override {
        engine::Log::Info("[Heartbeat.OnApplicationQuit] " + std::to_string(frames_) + " frames in " +
                          std::to_string(engine::Time::time()) + " s");
    }

  private:
    long frames_ = 0;
};
}  // namespace

std::vector<engine::SceneEntry> BuildList() {
    return {{"Boot", [] {
                 AddAppServicesInstancer();
                 engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();
             }}};
}

}  // namespace Tumblewick::App
