// The look the maker's popups share, for a small child and a parent: a popup of its own canvas laid
// out on a 1280x720 reference kept whole on any screen, a rounded cream panel that pops in and out,
// big rounded buttons in bright colours that click, and labels that follow the language.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Quenzibo {

class Popup;

namespace PopupLook {

// Colours of the maker's popups.
inline const engine::Color kInk = engine::Color::Hex(0x3E3A5C);
inline const engine::Color kSky = engine::Color::Hex(0x4FC3F7);
inline const engine::Color kGrass = engine::Color::Hex(0x66BB6A);
inline const engine::Color kSun = engine::Color::Hex(0xFFCA28);
inline const engine::Color kBerry = engine::Color::Hex(0xEC407A);
inline const engine::Color kPlum = engine::Color::Hex(0xAB47BC);
inline const engine::Color kCloud = engine::Color::Hex(0xECEFF1);

// The reference layout every popup is drawn on.
inline constexpr engine::Vec2 kReference{1280, 720};

// Places `go` in its parent: centred at `centre` (from the parent's centre, in reference units) with
// `size`, or stretched between anchors.
engine::RectTransform* Place(engine::GameObject* go, engine::Vec2 centre, engine::Vec2 size);
engine::RectTransform* Stretch(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax);

struct Shell {
    Popup* popup = nullptr;
    engine::GameObject* root = nullptr;   // carries the canvas, the input receiver and the popup
    engine::GameObject* panel = nullptr;  // the rounded panel; children are placed from its centre
};
// A closed popup named `name` whose panel of `size` shows while it is open.
Shell MakePopup(const std::string& name, engine::GameObject* parent, engine::Vec2 size);

// A label showing a text code's text in the current language (or `text` as it is, for emoji and
// digits, when `textCode` is empty), fitted into its rectangle up to `fontSize`.
engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vec2 centre,
                    engine::Vec2 size, const std::string& textCode, int fontSize, engine::Color color = kInk,
                    const std::string& text = "");
// A big rounded button of `color` with a label (a text code, or `text` as it is) that plays "click".
engine::Button* BigButton(engine::GameObject* parent, const std::string& name, engine::Vec2 centre,
                          engine::Vec2 size, engine::Color color, const std::string& textCode,
                          const std::string& text = "", int fontSize = 44);
// The round close button in the panel's top-right corner.
engine::Button* CloseButton(const Shell& shell);

}  // namespace PopupLook
}  // namespace Quenzibo
