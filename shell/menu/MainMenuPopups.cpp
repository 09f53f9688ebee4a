// Scene data of the menu's popups: layout, colours and pictures on the 1280 x 720 reference. Every
// target is at least a sixth of the reference height, and labels fit their boxes in any language.
#include "shell/menu/MainMenuPopups.hpp"

#include <string>

#include "engine/core/Check.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/SetText.hpp"
#include "shell/menu/Menu_LanguageScroll.hpp"
#include "shell/menu/Menu_ToggleMusicButton.hpp"
#include "shell/popups/ClosePopupButton.hpp"
#include "shell/popups/PopupSkin.hpp"

namespace Tumblewick::Menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

// The card is the parent of everything in the settings popup, and the column and row constants
// below are fractions of it.
constexpr Vec2 kSettingsCard{1000, 480};
constexpr Vec2 kLanguageBox{380, 150};
// On the 1000 px card these columns lie 350 and 800 px from the left edge.
constexpr float kLanguageColumn = 0.35f, kMusicColumn = 0.8f;
// The headings sit low enough to stay clear of the close button in the corner.
constexpr float kHeadingRow = 0.62f, kControlsRow = 0.3f;

// The words come from a text code through a SetText component placed on the label's own object, so
// no wording is fixed here.
void TextLabel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size, int fontSize,
               const std::string& textCode) {
    PopupSkin::Label(name, parent, anchor, size, fontSize)
        ->AddComponent<Quenzibo::SetText>()
        ->SetTextCode(textCode);
}

// Pictures ignore raycasts, so a decoration cannot swallow a click meant for what lies under it. A
// picture that should be clickable has to switch them on again, as the music button's body does.
Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 size,
               Vec2 offset = {}) {
    GameObject* go = engine::CreateUIObject(name, parent, size);
    engine::RectTransform::Of(go)->setAnchoredPosition(offset);
    auto* image = go->AddComponent<Image>();
    image->setSprite(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// An arrow that moves the language scroll one label on, wrapping round at the ends.
void LanguageArrow(const std::string& name, GameObject* card, const std::string& sprite, float offset,
                   engine::ScrollSnap* snap, int step) {
    engine::Button* arrow = PopupSkin::RoundButton(name, card, sprite, Color::Hex(0x81D4FA),
                                                   {kLanguageColumn, kControlsRow}, {offset, 0});
    arrow->onClick.Add(snap, [snap, step] {
        // Asked at the click, not captured when the arrow is built, so the wrap follows the number
        // of panels at that moment.
        int count = snap->panelCount();
        // The remainder of a negative number is negative in C++, hence the second round: from
        // panel 0 of 5, a step of -1 gives -1, then 4. The guard also keeps an empty scroll from a
        // remainder by zero.
        if (count > 0) snap->GoToPanel(((snap->targetPanel() + step) % count + count) % count);
    });
}

// One panel per language the app offers, its name written in that language with a margin inside the
// box, so that a long name ("Bahasa Indonesia") wraps clear of the edges.
void LanguageLabels(GameObject* content, Menu_LanguageScroll* scroll) {
    auto* texts = Quenzibo::Localization::Instance();
    TW_CHECK_WARN(texts,
                  "[MainMenuPopups.LanguageLabels] no texts service yet: the language scroll is empty");
    for (engine::SystemLanguage language : texts->languages()) {
        GameObject* panel = engine::CreateUIObject(
            std::string("Language_") + engine::SystemLanguageName(language), content, kLanguageBox);
        // Taking off 48 x 30 leaves 332 x 120 for the name, a margin of 24 px at each side and 15
        // px above and below.
        PopupSkin::Label("Name", panel, {0.5f, 0.5f}, kLanguageBox - Vec2{48, 30}, 56)
            ->GetComponent<engine::Text>()
            ->text = texts->GetText(language, "LANGUAGE_NAME");
        auto* label = panel->AddComponent<Menu_LanguageText>();
        label->Language = language;
        // Entries are added in the order the panels are created, so the list and the children of
        // `content` run in parallel. Keep the two together when a language is to be skipped.
        scroll->_languageTexts.push_back(label);
    }
}

// Builds the heading, the masked box with its sliding content, and the two arrows. The snap is
// shared: the language scroll holds it, and the arrows drive it, so it has to exist before either
// is wired.
void LanguageScroll(GameObject* card) {
    TextLabel("LanguageTitle", card, {kLanguageColumn, kHeadingRow}, {520, 64}, 42, "SETTINGS_LANGUAGE");
    GameObject* view =
        engine::CreateUIObjectAt("LanguageScroll", card, {kLanguageColumn, kControlsRow}, kLanguageBox);
    auto* box = view->AddComponent<Image>();  // also catches the swipes
    box->setSprite("popup_card");
    box->type = Image::Type::Sliced;
    // Cuts off the neighbouring languages, which lie outside the box while one is shown.
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("LanguageContent", view);
    view->AddComponent<engine::ScrollRect>()->content = engine::RectTransform::Of(content);
    auto* snap = view->AddComponent<engine::ScrollSnap>();
    snap->hardSnap = true;
    snap->panelsFillViewport = true;
    auto* scroll = view->AddComponent<Menu_LanguageScroll>();
    scroll->_scrollSnap = snap;
    LanguageLabels(content, scroll);
    // Half the box, 190 px, plus the arrow's radius and 15 px puts a 15 px gap between box and
    // arrow. The arrows hang on the card and not on the view, whose mask would clip them.
    float arrowOffset = kLanguageBox.x / 2 + PopupSkin::kButtonDiameter / 2 + 15;
    LanguageArrow("LanguagePrevious", card, "icon_previous", -arrowOffset, snap, -1);
    LanguageArrow("LanguageNext", card, "icon_next", arrowOffset, snap, 1);
}

// A round, raised button: a dark rim below the body, a shine on top, and the icon of the state.
void MusicSwitch(GameObject* card) {
    TextLabel("MusicTitle", card, {kMusicColumn, kHeadingRow}, {320, 64}, 42, "SETTINGS_MUSIC");
    constexpr float kSize = 180;
    GameObject* root =
        engine::CreateUIObjectAt("MusicButton", card, {kMusicColumn, kControlsRow}, {kSize, kSize});
    auto* toggle = root->AddComponent<Menu_ToggleMusicButton>();
    // Later siblings draw over earlier ones, so the order of these pictures matters: the rim
    // first, 10 px lower so that only its bottom edge shows, then body, shine and icons.
    toggle->_darkImage = Picture("MusicDark", root, "button_disc", {kSize, kSize}, {0, -10});
    Image* body = Picture("MusicBody", root, "button_disc", {kSize, kSize});
    // The one picture of the switch that takes raycasts; without it the button would have nothing
    // to be hit on, as the root has no image.
    body->raycastTarget = true;
    toggle->_bodyImage = body;
    Image* shine = Picture("MusicShine", root, "balloon_shine", {64, 30}, {-36, 54});
    shine->preserveAspect = false;  // a flat highlight along the top
    toggle->_shineImage = shine;
    // Both icons are built at the same central spot, and the toggle gets both rectangles to tell
    // the states apart.
    toggle->_onIconRect =
        engine::RectTransform::Of(Picture("MusicOn", root, "icon_music_on", {110, 110})->gameObject());
    toggle->_offIconRect =
        engine::RectTransform::Of(Picture("MusicOff", root, "icon_music_off", {110, 110})->gameObject());
    // Each state needs three colours, one for each of the body, rim and shine images handed over
    // above.
    toggle->_onBodyColor = Color::Hex(0x66BB6A);
    toggle->_onDarkColor = Color::Hex(0x388E3C);
    toggle->_onShineColor = Color::White().WithAlpha(0.45f);
    toggle->_offBodyColor = Color::Hex(0xCFD8DC);
    toggle->_offDarkColor = Color::Hex(0x90A4AE);
    toggle->_offShineColor = Color::White().WithAlpha(0.3f);
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = body;
    toggle->_button = button;
}

// Closing is left to a ClosePopupButton on the button's own object, which only needs to know its
// popup. Any number of buttons can close the same popup this way.
void CloseOnClick(engine::Button* button, Quenzibo::Popup* popup) {
    button->gameObject()->AddComponent<ClosePopupButton>()->_popup = popup;
}

}  // namespace

// The skin supplies the frame and card, and Attach adds the popup component, which must exist
// before the close button can be pointed at it. All visible content goes on the card.
AnimatedPopup* BuildSettingsPopup(GameObject* parent) {
    PopupSkin::Parts parts = PopupSkin::Build("SettingsPopup", parent, kSettingsCard, Color::Hex(0xFFF3E0));
    auto* popup = PopupSkin::Attach<AnimatedPopup>(parts);
    TextLabel("SettingsTitle", parts.card, {0.5f, 0.86f}, {640, 80}, 56, "SETTINGS_TITLE");
    LanguageScroll(parts.card);
    MusicSwitch(parts.card);
    CloseOnClick(PopupSkin::CloseButton(parts.card), popup);
    return popup;
}

// The two answers are wired differently: "yes" is handed to the popup, which decides what leaving
// means, while "no" and the corner button merely close it.
Menu_ExitPopup* BuildExitPopup(GameObject* parent) {
    PopupSkin::Parts parts = PopupSkin::Build("ExitPopup", parent, {820, 460}, Color::Hex(0xE8F5E9));
    auto* popup = PopupSkin::Attach<Menu_ExitPopup>(parts);
    TextLabel("ExitQuestion", parts.card, {0.5f, 0.78f}, {520, 90}, 52, "EXIT_QUESTION");
    // 160 px is 22% of the 720 px reference height, above the sixth (120 px) that targets must
    // keep.
    constexpr float kDiameter = 160;
    // Columns at 0.3 and 0.7 of the 820 px card are 328 px apart, so the 300 px labels under the
    // buttons stay 28 px clear of each other.
    popup->_exitButton = PopupSkin::RoundButton("ExitYes", parts.card, "icon_exit", Color::Hex(0xFF8A65),
                                                {0.3f, 0.45f}, {}, kDiameter);
    TextLabel("ExitYesLabel", parts.card, {0.3f, 0.14f}, {300, 64}, 44, "EXIT_YES");
    CloseOnClick(PopupSkin::RoundButton("ExitNo", parts.card, "icon_stay", Color::Hex(0x81C784),
                                        {0.7f, 0.45f}, {}, kDiameter),
                 popup);
    TextLabel("ExitNoLabel", parts.card, {0.7f, 0.14f}, {300, 64}, 44, "EXIT_NO");
    CloseOnClick(PopupSkin::CloseButton(parts.card), popup);
    return popup;
}

}  // namespace Tumblewick::Menu
