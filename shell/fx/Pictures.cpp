/*
 * Sets up tinted images that ignore the pointer, and looks sprites up by name in the current
 * renderer's library.
 */
#include "shell/fx/Pictures.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasDrawPass.hpp"

namespace Tumblewick {

engine::Image* Picture(engine::GameObject* go, const std::string& sprite, engine::Color color) {
    auto* image = go->AddComponent<engine::Image>();
    // An empty name sets no sprite, but the tint still applies.
    if (!sprite.empty()) image->setSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

std::shared_ptr<engine::Sprite> Pictures::Get(const std::string& name) {
    engine::Renderer* renderer = engine::CanvasDrawPass::renderer();
    return renderer && !name.empty() ? renderer->Sprites().Get(name) : nullptr;
}

std::vector<std::shared_ptr<engine::Sprite>> Pictures::Get(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    // Missing pictures are dropped, so the result can be shorter than `names` and its indices need
    // not match.
    for (const auto& name : names)
        if (auto sprite = Get(name)) out.push_back(std::move(sprite));
    return out;
}

}  // namespace Tumblewick
