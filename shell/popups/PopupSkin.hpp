// The look of the app's popups, made for toddlers: a full-screen root with its own canvas and input
// receiver, a rounded card in soft colours that pops in with a gentle bounce and shrinks away on close,
// and big round buttons with a large emoji (a tap area of at least a tenth of the screen height).
// Scene builders (the overlay, the menu) make their popups with it.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/popups/Popup.hpp"
#include "shell/popups/PopupAnimations.hpp"

namespace Tumblewick {

class PopupSkin {
  public:
    // Reference canvas: popups are laid out for 1280 x 720 and scale with the screen's height.
    static constexpr float kReferenceHeight = 720;
    // The smallest round button: a sixth of the reference height, well above a tenth.
    static constexpr float kButtonDiameter = 120;
    static constexpr float kOpenSeconds = 0.35f;

    struct Parts {
        engine::GameObject* root = nullptr;  // carries the popup component
        engine::GameObject* card = nullptr;  // the animated panel; content goes here
        engine::Canvas* canvas = nullptr;
        engine::CanvasGroup* raycaster = nullptr;
        PopupAnimations* animations = nullptr;
    };

    // The objects of an animated popup named `name`, with a card of `cardSize` tinted `cardColor`; the
    // card starts closed (inactive, transparent).
    static Parts Build(const std::string& name, engine::GameObject* parent, engine::Vec2 cardSize,
                       engine::Color cardColor);
    // A popup component of type P (with a `_popupAnimations` field) on `parts.root`, wired to them.
    template <class P>
    static P* Attach(const Parts& parts) {
        auto* popup = parts.root->AddComponent<P>();
        popup->_canvas = parts.canvas;
        popup->_raycaster = parts.raycaster;
        popup->_popupAnimations = parts.animations;
        return popup;
    }
    // A skin of type P (with `_popup` and `_popupAnimations` fields) over a popup of the app-wide stack,
    // both on `parts.root` and wired to them.
    template <class P>
    static P* AttachOverStackPopup(const Parts& parts) {
        auto* popup = parts.root->AddComponent<Quenzibo::Popup>();
        popup->_canvas = parts.canvas;
        popup->_raycaster = parts.raycaster;
        auto* skin = parts.root->AddComponent<P>();
        skin->_popup = popup;
        skin->_popupAnimations = parts.animations;
        return skin;
    }
    // A coloured disc of `diameter` with an emoji picture on it, at `anchor` (0 to 1 in the parent)
    // shifted by `offset`; it takes no touches of its own.
    static engine::GameObject* Disc(const std::string& name, engine::GameObject* parent,
                                    const std::string& emojiSprite, engine::Color disc, engine::Vec2 anchor,
                                    engine::Vec2 offset = {}, float diameter = kButtonDiameter);
    // The same disc as a big round button.
    static engine::Button* RoundButton(const std::string& name, engine::GameObject* parent,
                                       const std::string& emojiSprite, engine::Color disc,
                                       engine::Vec2 anchor, engine::Vec2 offset = {},
                                       float diameter = kButtonDiameter);
    // The red close button at the card's top-right corner.
    static engine::Button* CloseButton(engine::GameObject* card);
    // A label for the card: large rounded letters in a dark warm colour, centred.
    static engine::GameObject* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                                     engine::Vec2 size, int fontSize);
};

}  // namespace Tumblewick
