// The toy phone's scene, laid out for small hands on a 1280 × 720 reference screen: a 920 × 520 phone
// with ten 130 px app icons, each app a full panel on the phone's screen, and a 400 × 130 switch
// below with a 130 px knob. Pictures are emoji, big coloured letters and generated shapes.
#include "games/smartphone/SmartphoneScene.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/smartphone/Smartphone_ABCsApp.hpp"
#include "games/smartphone/Smartphone_AnimatorTriggerApp.hpp"
#include "games/smartphone/Smartphone_AppButton.hpp"
#include "games/smartphone/Smartphone_CallApp.hpp"
#include "games/smartphone/Smartphone_ClockApp.hpp"
#include "games/smartphone/Smartphone_GameModeSelector.hpp"
#include "games/smartphone/Smartphone_GameModeSelectorRail.hpp"
#include "games/smartphone/Smartphone_IterativeTextsApp.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"
#include "games/smartphone/Smartphone_MessageApp.hpp"
#include "games/smartphone/Smartphone_ShapesApp.hpp"
#include "games/smartphone/Smartphone_VideoApp.hpp"
#include "games/smartphone/Smartphone_WeatherApp.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/Pictures.hpp"
#include "shell/game/GameScene.hpp"

namespace Tumblewick::Games::Smartphone {
namespace {

using namespace engine;

constexpr Vec2 kPhoneSize{920, 520};
// The screen is 60 px smaller than the phone both ways, which leaves a 30 px frame on each side
// when it sits in the middle.
constexpr Vec2 kScreenSize{860, 460};
constexpr float kIconSize = 130;
// Measured between icon centres. Five columns put the outer centres at ±340 and their edges at
// ±405, inside the screen's half width of 430, with 40 px between neighbours. The two rows sit at
// ±95. A larger icon or step has to be checked against these sums.
constexpr float kIconStepX = 170, kIconStepY = 190;
constexpr Vec2 kRailSize{400, 130};
// Half of the rail's width less the knob's, (400 - 130) / 2 = 135, so the knob's edge meets the
// rail's edge exactly at either end. Change it together with kRailSize or kKnobSize.
constexpr float kRailEnd = 135;  // the knob's centre at either end, from the rail's centre
constexpr float kKnobSize = 130;
const Color kAppsScreen = Color::Hex(0xE1F5FE), kNumbersScreen = Color::Hex(0xFFF8E1);

using Clip = Smartphone_App::Clip;
// Callers pass only the last part of the name: "Tap" loads "Sounds/Smartphone_Tap".
Clip Sound(const std::string& name) {
    return Resources::Load<AudioClip>("Sounds/Smartphone_" + name);
}

// The box is a square of `size`, and preserveAspect fits a picture of other proportions inside it
// unstretched. Raycasts are off so that a tap on the picture reaches the tile or panel behind it.
Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at, float size) {
    GameObject* go = CreateUIObject(name, parent, {size, size});
    RectTransform::Of(go)->setAnchoredPosition(at);
    auto* image = go->AddComponent<Image>();
    if (!sprite.empty()) image->setSprite(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, int fontSize, Color color) {
    GameObject* go = CreateUIObject(name, parent, size);
    RectTransform::Of(go)->setAnchoredPosition(at);
    auto* text = go->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = color;
    // Best fit shrinks a long text to stay in its box, and the maximum stops a short one from
    // growing past the size asked for. That lets names and greetings of different lengths share
    // one label.
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = fontSize;
    text->raycastTarget = false;
    return text;
}

// A tween that waits for the app to play it.
TweenAnimation* Animate(GameObject* go, TweenAnimation::Factory animation, float duration, Ease ease,
                        int loops = 1, LoopType loopType = LoopType::Yoyo) {
    auto* tween = go->AddComponent<TweenAnimation>();
    tween->animation = std::move(animation);
    tween->duration = duration;
    tween->ease = ease;
    tween->loops = loops;
    tween->loopType = loopType;
    tween->autoPlay = false;
    return tween;
}

// Runs without end, from the object's own scale to `scale` and back, as Animate's default loop
// type is Yoyo. With 1.08 the picture swells by 8 percent and shrinks again, each way taking
// `duration` seconds.
TweenAnimation* Pulse(GameObject* go, float scale, float duration) {
    return Animate(
        go, [scale](GameObject* g, float d) { return DOScale(g->transform(), scale, d); }, duration,
        Ease::InOutSine, -1);
}

TweenAnimation* PopIn(GameObject* go) {
    auto* pop = Animate(
        go, [](GameObject* g, float d) { return DOScale(g->transform(), 0.0f, d); }, 0.5f, Ease::OutBack);
    // Turns the tween round: the 0 given as its target becomes the start, and the object grows to
    // the scale it already has. OutBack carries it slightly past that size before it settles.
    pop->isFrom = true;
    return pop;
}

// The swing goes from the resting angle to `degrees` and back, not to both sides of rest. The sign
// picks the side, which is how the disco ball (20) and the dancer (-15) lean opposite ways.
TweenAnimation* Swing(GameObject* go, float degrees, float duration) {
    return Animate(
        go, [degrees](GameObject* g, float d) { return DOLocalRotate(g->transform(), degrees, d); }, duration,
        Ease::InOutSine, -1);
}

// Moves a picture from where it stands by `by` (a drive across the screen), again and again.
TweenAnimation* Travel(GameObject* go, Vec2 by, float duration, LoopType loopType) {
    return Animate(
        go,
        [by](GameObject* g, float d) {
            // The target is added up when the factory runs, from the picture's place at that
            // moment, so the position given to Picture is the start of the trip. The fish, placed
            // at x -300 and moved by 600, ends at 300.
            auto* rect = RectTransform::Of(g);
            return DOAnchorPos(rect, rect->anchoredPosition() + by, d);
        },
        duration, Ease::InOutSine, -1, loopType);
}

// Centred on its parent. The sprites' order matters to callers that pick one by index, so the list
// is handed on as it came.
ParticleSystem* Burst(GameObject* parent, const std::string& name, std::vector<std::string> sprites,
                      int count = 12, Vec2 size = {50, 80}) {
    return BuildBurstParticles(parent, name, {0.5f, 0.5f},
                               {.sprites = std::move(sprites), .count = count, .size = size});
}

// Falling or blowing pictures that keep coming while their weather is shown.
ParticleSystem* Shower(GameObject* parent, const std::string& name, const std::string& sprite,
                       float gravity) {
    // Starts from the burst template with a count of 0, then turns it into a steady stream. At 10
    // pictures a second, each living 1.2 to 1.8 seconds, about 12 to 18 are in the air at once.
    ParticleSystem* p = BuildBurstParticles(
        parent, name, {0.5f, 0.5f}, {.sprites = {sprite}, .count = 0, .size = {40, 60}, .gravity = gravity});
    p->main.playOnAwake = true;
    p->main.looping = true;
    p->main.startLifetime = MinMaxFloat(1.2f, 1.8f);
    p->emission.rateOverTime = 10;
    // The template is made for single bursts; clearing them leaves the rate above as the only
    // source of pictures.
    p->emission.bursts.clear();
    return p;
}

// Gives one sprite name per character, in the order of `names`: "Smartphone_Number_" with kDigits
// yields Smartphone_Number_0 up to Smartphone_Number_9. A sprite's index is therefore its
// character's place in the string.
std::vector<std::string> Numbered(const std::string& prefix, const std::string& names) {
    std::vector<std::string> sprites;
    for (char c : names) sprites.push_back(prefix + c);
    return sprites;
}
// Kept in counting order from 0, so that a digit equals its index in the sprite list made from it.
// BuildIcon relies on this when it passes the icon's number as a sprite index.
const std::string kDigits = "0123456789";
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Builds a controller that rests in Idle and has one state per move. Each name is both the trigger
// and the state, so the names given to the apps must match these letter for letter.
std::shared_ptr<AnimatorController> Moves(
    const std::vector<std::pair<std::string, ProceduralMotion>>& moves) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 2, true);
    for (const auto& [name, motion] : moves) {
        controller->AddTrigger(name);
        controller->AddState(name, 1.2f).motion = motion;
        // Leaving from any state lets a new trigger cut into a move that is still running, without
        // going through Idle first.
        controller->AddAnyStateTransition(name).If(name);
        // No trigger is needed for the way back: a move plays to its end, exit time 1, and then
        // returns to Idle.
        controller->AddTransition(name, "Idle").ExitTime(1);
    }
    return controller;
}

Animator* AddAnimator(GameObject* go, std::shared_ptr<AnimatorController> controller) {
    auto* animator = go->AddComponent<Animator>();
    animator->setController(std::move(controller));
    return animator;
}

// The sky behind the phone, which dances, bounces and shows the weather with the apps.
Animator* BuildBackground(GameObject* canvas) {
    // Created before the phone and the switch, so it is drawn behind them. The phone covers x from
    // -460 to 460, which is why the pictures stand near ±560: the second cloud, 120 px wide, spans
    // 500 to 620 and stays in view.
    GameObject* sky = CreateUIObject("Sky", canvas);
    RectTransform::Of(sky)->Stretch();
    Picture(sky, "Cloud1", "Smartphone_Cloud", {-565, 60}, 150);
    Picture(sky, "Cloud2", "Smartphone_Cloud", {560, 220}, 120);
    Picture(sky, "Rainbow", "Smartphone_Rainbow", {-560, -230}, 170);
    Picture(sky, "Sparkles", "Smartphone_Sparkle", {560, -240}, 120);
    // The first three names are the ones BuildAnimatorTrigger lists for the background, and the
    // last four are the ones BuildWeather passes on. Renaming a move here means renaming it there
    // too.
    return AddAnimator(sky, Moves({{"Dance", ProceduralMotion::Dance(30, 6, 2)},
                                   {"Bounce", ProceduralMotion::Bounce(50, 2)},
                                   {"Shake", ProceduralMotion::Shake(20, 3, 4)},
                                   {"Sunny", ProceduralMotion::Pulse(0.08f, 2)},
                                   {"Rainy", ProceduralMotion::Shake(10, 0, 6)},
                                   {"Snowy", ProceduralMotion::IdleSway(4, 0.03f, 1)},
                                   {"Windy", ProceduralMotion::Shake(40, 6, 3)}}));
}

// A full panel on the phone's screen with its colour; the app that runs it is added by the caller.
template <class App>
App* Panel(GameObject* screen, const std::string& kind, Color color) {
    GameObject* go = CreateUIObject(kind + "App", screen, kScreenSize);
    auto* background = go->AddComponent<Image>();
    background->setSprite("Smartphone_Screen");
    background->type = Image::Type::Sliced;
    background->color = color;
    auto* group = go->AddComponent<CanvasGroup>();
    // Starts unseen and out of reach of taps. All ten panels lie over the icons at full screen
    // size, so a closed panel that still blocked raycasts would swallow the taps meant for the
    // icons.
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* app = go->AddComponent<App>();
    app->_canvasGroup = group;
    app->_possibleOnTapAudioClips = {Sound("Tap"), Sound("Tap2")};
    return app;
}

Smartphone_App* BuildABCs(GameObject* screen) {
    auto* app = Panel<Smartphone_ABCsApp>(screen, "ABCs", Color::Hex(0xFFFDE7));
    GameObject* go = app->gameObject();
    // The A is only the picture the panel is built with; the letters the app can show are in
    // _texts, filled below.
    app->_letterImage = Picture(go, "Letter", "Smartphone_Letter_A", {0, 0}, 320);
    app->_letterAnimation = PopIn(app->_letterImage->gameObject());
    app->_letterParticles = Burst(go, "LetterParticles", Numbered("Smartphone_Letter_", kLetters), 10);
    for (int i = 0; i < static_cast<int>(kLetters.size()); ++i) {
        std::string letter(1, kLetters[i]);
        // The last value is the letter's index in kLetters, and so also its sprite's index in the
        // particle list above: C gets 2, the place of Smartphone_Letter_C. Both must be built from
        // the same string.
        app->_texts.push_back({Pictures::Get("Smartphone_Letter_" + letter), letter, i});
    }
    return app;
}

Smartphone_App* BuildAnimatorTrigger(GameObject* screen) {
    auto* app = Panel<Smartphone_AnimatorTriggerApp>(screen, "AnimatorTrigger", Color::Hex(0xF3E5F5));
    GameObject* go = app->gameObject();
    Swing(Picture(go, "Disco", "Smartphone_Disco", {-170, 60}, 200)->gameObject(), 20, 0.5f);
    Swing(Picture(go, "Dancer", "Smartphone_Dancer", {170, 0}, 260)->gameObject(), -15, 0.4f);
    // Both lists hold the same moves in the same order, so one shared index names the same move
    // for the phone and for the sky. Keep them equal in length and order while _sameIndexForBoth
    // is set.
    app->_possibleSmartphoneTriggerNames = {"Dance", "Bounce", "Shake"};
    app->_possibleBackgroundTriggerNames = {"Dance", "Bounce", "Shake"};
    app->_sameIndexForBoth = true;
    app->_possibleOnOpenAudioClips = {Sound("Party")};
    app->_onOpenAppVoiceKeys = {"Smartphone_LetsDance"};
    return app;
}

Smartphone_App* BuildCall(GameObject* screen) {
    auto* app = Panel<Smartphone_CallApp>(screen, "Call", Color::Hex(0xE8F5E9));
    GameObject* go = app->gameObject();
    app->_characterImage = Picture(go, "Caller", "Smartphone_Caller_Bear", {-120, 40}, 260);
    app->_characterNameText = Label(go, "CallerName", {-120, -170}, {400, 90}, 72, Color::Hex(0x2E7D32));
    Image* answer = Picture(go, "Answer", "Smartphone_Answer", {250, 20}, 170);
    // These run on two different objects, the caller and the answer button, so the scaling and the
    // turning don't disturb each other. The 0.12 second swing is short enough to look like a
    // ringing shake.
    app->_tweenAnimations = {Pulse(app->_characterImage->gameObject(), 1.08f, 0.45f),
                             Swing(answer->gameObject(), 18, 0.12f)};
    // The first of each pair completes the sprite name, the second is the name to show: {"Bear",
    // "Teddy"} pairs the picture Smartphone_Caller_Bear with the name Teddy.
    for (auto [sprite, name] : std::array<std::pair<const char*, const char*>, 5>{
             {{"Bear", "Teddy"}, {"Bunny", "Lulu"}, {"Cat", "Kiki"}, {"Grandma", "Nana"}, {"Lion", "Leo"}}})
        app->_possibleCharacters.push_back({Pictures::Get(std::string("Smartphone_Caller_") + sprite), name});
    app->_possibleOnOpenAudioClips = {Sound("Ring")};
    app->_onOpenAppVoiceKeys = {"Smartphone_SomeoneIsCalling"};
    app->_onTapVoiceKeys = {"Smartphone_Hello", "Smartphone_HowAreYou"};
    app->_pausesJukebox = true;
    return app;
}

Smartphone_App* BuildClock(GameObject* screen) {
    auto* app = Panel<Smartphone_ClockApp>(screen, "Clock", Color::Hex(0xE3F2FD));
    GameObject* go = app->gameObject();
    Swing(Picture(go, "ClockFace", "Smartphone_Clock", {-230, 0}, 240)->gameObject(), 10, 0.5f);
    // The text box spans x from -90 to 390 and the clock face ends at -110, so 20 px stay free
    // between them.
    app->_clockText = Label(go, "ClockText", {150, 0}, {480, 220}, 170, Color::Hex(0x1565C0));
    app->_possibleOnOpenAudioClips = {Sound("TickTock")};
    app->_onOpenAppVoiceKeys = {"Smartphone_LookAtTheClock"};
    return app;
}

Smartphone_App* BuildBalloons(GameObject* screen) {
    auto* app = Panel<Smartphone_TweenAnimationApp>(screen, "TweenAnimation", Color::Hex(0xFFEBEE));
    GameObject* go = app->gameObject();
    for (int i = 0; i < 3; ++i) {
        Image* balloon =
            Picture(go, "Balloon" + std::to_string(i), "Smartphone_Balloon", {-250.0f + 250 * i, -40}, 190);
        // The balloons stand at x -250, 0 and 250 and take 0.7, 0.9 and 1.1 seconds each way, so
        // they drift out of step instead of rising as one row. Each goes from y -40 to 70 and
        // back.
        app->_tweenAnimations.push_back(
            Travel(balloon->gameObject(), {0, 110}, 0.7f + 0.2f * i, LoopType::Yoyo));
    }
    app->_possibleOnOpenAudioClips = {Sound("Boing")};
    app->_onOpenAppVoiceKeys = {"Smartphone_Balloons"};
    app->_onTapVoiceKeys = {"Smartphone_Yay"};
    return app;
}

Smartphone_App* BuildTexts(GameObject* screen) {
    auto* app = Panel<Smartphone_IterativeTextsApp>(screen, "IterativeTexts", Color::Hex(0xFFF3E0));
    GameObject* go = app->gameObject();
    Picture(go, "Wave", "Smartphone_Wave", {0, 110}, 180);
    app->_text = Label(go, "Greeting", {0, -110}, {800, 150}, 110, Color::Hex(0xE65100));
    for (const char* key : {"Hello", "GoodMorning", "ILoveYou", "ByeBye", "GoodNight"}) {
        // One code is the key for both the written and the spoken greeting, so text and voice must
        // be stored under the same name, such as Smartphone_Text_Hello.
        std::string code = std::string("Smartphone_Text_") + key;
        app->_texts.push_back({.UseNameKey = true,
                               .NameKey = code,
                               .Text = {},
                               .OnOpenAudioClip = Sound("Chime"),
                               .LocalizedAudioKey = code});
    }
    return app;
}

Smartphone_App* BuildMessage(GameObject* screen) {
    auto* app = Panel<Smartphone_MessageApp>(screen, "Message", Color::Hex(0xE0F7FA));
    GameObject* go = app->gameObject();
    GameObject* bubble = CreateUIObject("Bubble", go, {420, 340});
    auto* bubbleImage = bubble->AddComponent<Image>();
    bubbleImage->setSprite("Smartphone_Bubble");
    bubbleImage->type = Image::Type::Sliced;
    bubbleImage->raycastTarget = false;
    // The emoji is a child of the bubble, so it grows with the bubble's pop while its own pulse
    // scales only itself. Two scale tweens on one object would overwrite each other.
    app->_emojiImage = Picture(bubble, "Emoji", "Smartphone_Emoji_Heart", {0, 0}, 260);
    app->_tweenAnimations = {PopIn(bubble), Pulse(app->_emojiImage->gameObject(), 1.1f, 0.4f)};
    app->_timeForParticles = 0.5f;
    for (auto [name, tint] : std::array<std::pair<const char*, unsigned>, 5>{{{"Heart", 0xFFFFFF},
                                                                              {"Smile", 0xFFFDE7},
                                                                              {"Star", 0xFFFFFF},
                                                                              {"Dog", 0xFFF8E1},
                                                                              {"Cake", 0xFFFFFF}}}) {
        std::string sprite = std::string("Smartphone_Emoji_") + name;
        // Each emoji has a burst of its own made from just its picture. The bursts hang on the
        // panel rather than on the bubble, which keeps them out of the bubble's scaling.
        app->_possibleEmojis.push_back({Pictures::Get(sprite), Color::Hex(tint),
                                        Burst(go, std::string(name) + "Particles", {sprite}, 14)});
    }
    app->_possibleOnOpenAudioClips = {Sound("Message")};
    app->_onOpenAppVoiceKeys = {"Smartphone_NewMessage"};
    app->_onTapVoiceKeys = {"Smartphone_Yay"};
    return app;
}

Smartphone_App* BuildShapes(GameObject* screen) {
    auto* app = Panel<Smartphone_ShapesApp>(screen, "Shapes", Color::Hex(0xF1F8E9));
    GameObject* go = app->gameObject();
    app->_image = Picture(go, "Shape", "Smartphone_Shape_Circle", {0, 50}, 260);
    Text* name = Label(go, "ShapeName", {0, -165}, {700, 110}, 90, Color::Hex(0x33691E));
    // The app is handed this component, not the Text, because the shapes below carry name keys
    // rather than finished words.
    app->_setText = name->gameObject()->AddComponent<Quenzibo::SetText>();
    for (const char* shape : {"Circle", "Square", "Triangle", "Star", "Heart"}) {
        // The same key names the sprite, the shape's text and its voice clip, so a new shape needs
        // all three under one name, for instance Smartphone_Shape_Star.
        std::string key = std::string("Smartphone_Shape_") + shape;
        app->_shapes.push_back({.Sprite = Pictures::Get(key),
                                .Particles = Burst(go, std::string(shape) + "Particles", {key}, 10, {40, 60}),
                                .NameKey = key,
                                .LocalizedAudioKey = key,
                                .OnOpenAudioClip = Sound("Pop"),
                                .OnOpenAudioRepetitions = 2,
                                .TimeBetweenRepetitions = 0.35f,
                                .TimeBetweenSoundAndVoiceClips = 0.3f});
    }
    // It closes itself once the shape's name has been said.
    app->_automaticallyClose = false;
    return app;
}

Smartphone_App* BuildVideo(GameObject* screen) {
    auto* app = Panel<Smartphone_VideoApp>(screen, "Video", Color::Hex(0x81D4FA));
    GameObject* go = app->gameObject();
    // This is the image Panel already added, not a second one, so a film's background colour can
    // fill the whole screen.
    app->_backgroundImage = go->GetComponent<Image>();
    struct Film {
        const char* sprite;
        Vec2 from, by;
        LoopType loop;
        const char* sound;
        unsigned background;
    };
    // `from` is the starting place and `by` the distance covered, so the rocket climbs from y -140
    // to 120. Yoyo films travel back the way they came, while Restart ones jump to the start,
    // which keeps the car and the rocket from driving backwards.
    for (const Film& film :
         {Film{"Fish", {-300, 0}, {600, 0}, LoopType::Yoyo, "Swim", 0x4FC3F7},
          Film{"Rocket", {0, -140}, {0, 260}, LoopType::Restart, "Rocket", 0x303F9F},
          Film{"Car", {300, -60}, {-600, 0}, LoopType::Restart, "Car", 0xC5E1A5},
          Film{"Butterfly", {-200, -100}, {400, 200}, LoopType::Yoyo, "Chime", 0xF8BBD0}}) {
        Image* star = Picture(go, std::string(film.sprite) + "Video",
                              std::string("Smartphone_Video_") + film.sprite, film.from, 200);
        auto* animation = Travel(star->gameObject(), film.by, 1.2f, film.loop);
        // Every film's picture begins switched off; otherwise all four would stand on the panel
        // together.
        star->gameObject()->SetActive(false);
        app->_possibleVideos.push_back({animation, Sound(film.sound), Color::Hex(film.background)});
    }
    app->_onOpenAppVoiceKeys = {"Smartphone_LetsWatch"};
    app->_pausesJukebox = true;
    return app;
}

Smartphone_App* BuildWeather(GameObject* screen) {
    auto* app = Panel<Smartphone_WeatherApp>(screen, "Weather", Color::Hex(0xE1F5FE));
    GameObject* go = app->gameObject();
    Text* name = Label(go, "WeatherName", {0, -170}, {700, 100}, 84, Color::Hex(0x01579B));
    app->_weatherNameSetText = name->gameObject()->AddComponent<Quenzibo::SetText>();
    struct Sky {
        const char *name, *sprite, *particle, *sound;
        float gravity;
    };
    // `name` is used for keys and the background's trigger, `sprite` only for the icon: Rainy
    // takes the icon Smartphone_Weather_Rain but the text key Smartphone_Weather_Rainy. The sun's
    // gravity of -2 points the other way, so its sparkles rise while drops, flakes and leaves
    // fall.
    for (const Sky& sky :
         {Sky{"Sunny", "Sun", "Sparkle", "Sun", -2}, Sky{"Rainy", "Rain", "Weather_Drop", "Rain", 40},
          Sky{"Snowy", "Snow", "Weather_Flake", "Snow", 6},
          Sky{"Windy", "Wind", "Weather_Leaf", "Wind", 3}}) {
        // One container holds both the icon and the shower, so switching this single object on or
        // off shows or hides the whole weather.
        GameObject* weather = CreateUIObject(std::string(sky.name) + "Weather", go, kScreenSize);
        Image* icon = Picture(weather, "Icon", std::string("Smartphone_Weather_") + sky.sprite, {0, 40}, 240);
        Shower(weather, "Particles", std::string("Smartphone_") + sky.particle, sky.gravity);
        weather->SetActive(false);
        std::string key = std::string("Smartphone_Weather_") + sky.name;
        app->_possibleWeathers.push_back({.WeatherObject = weather,
                                          .BackgroundAnimationTriggerName = sky.name,
                                          .WeatherTextKey = key,
                                          .WeatherPhraseAudioKeys = {key + "_Phrase"},
                                          .WeatherAudioClip = Sound(sky.sound),
                                          .IconTweenAnimations = {Pulse(icon->gameObject(), 1.12f, 0.6f)}});
    }
    return app;
}

// One row of the icon table. `kind` completes the names of the icon's object and picture, and
// `build` is a plain function pointer, which is why each app builder returns the base type
// Smartphone_App.
struct Icon {
    const char* kind;
    int number;
    Color color;
    Smartphone_App* (*build)(GameObject* screen);
};

Smartphone_AppButton* BuildIcon(const Icon& icon, int index, GameObject* grid, Smartphone_App* app) {
    GameObject* go = CreateUIObject(std::string("App_") + icon.kind, grid, {kIconSize, kIconSize});
    // Places the icons in two rows of five around the grid's centre. Index 0 lands at (-340, 95)
    // and index 7 at column 7 % 5 - 2 = 0, lower row, so (0, -95). More than ten icons would pile
    // up on the lower row.
    RectTransform::Of(go)->setAnchoredPosition(
        {(index % 5 - 2) * kIconStepX, index < 5 ? kIconStepY / 2 : -kIconStepY / 2});
    auto* tile = go->AddComponent<Image>();
    tile->setSprite("Smartphone_Tile");
    tile->type = Image::Type::Sliced;
    tile->color = icon.color;
    Picture(go, "Picture", std::string("Smartphone_Icon_") + icon.kind, {0, -4}, 96);
    std::string number = std::to_string(icon.number);
    // The badge hangs over the tile's corner: its edge reaches 50 + 33 = 83 px from the centre, 18
    // past the tile's 65. The 40 px gap between icons leaves room for that.
    Image* badge = Picture(go, "Number_" + number, "Smartphone_Badge", {50, 50}, 66);
    Label(badge->gameObject(), "Digit", {0, 0}, {66, 66}, 48, Color::White())->text = number;
    auto* button = go->AddComponent<Smartphone_AppButton>();
    button->_button = go->AddComponent<Button>();
    button->_button->targetGraphic = tile;
    button->_number = icon.number;
    button->App = app;
    button->_numberParticles =
        Burst(go, "NumberParticles", Numbered("Smartphone_Number_", kDigits), 8, {60, 90});
    // The burst holds all ten digits, and the icon's number serves as the index of its own digit:
    // icon 7 points at Smartphone_Number_7, and 0 at the first sprite.
    button->_numberParticlesIndex = icon.number;
    button->_tapHereVoiceKeys = {"Smartphone_TapHere", "Smartphone_TapTheIcon"};
    return button;
}

Smartphone_GameModeSelector* BuildSwitch(GameObject* canvas, Image* screen) {
    GameObject* rail = CreateUIObjectAt("ModeRail", canvas, {0.5f, 0}, kRailSize);
    // Measured from the bottom edge of the canvas, so the rail covers 17 to 147 px. The phone's
    // lower edge lies at 360 + 50 - 260 = 150, which leaves 3 px between the two.
    RectTransform::Of(rail)->setAnchoredPosition({0, 82});
    auto* railImage = rail->AddComponent<Image>();
    railImage->setSprite("Smartphone_Rail");
    railImage->type = Image::Type::Sliced;
    Image* left = Picture(rail, "NumbersEnd", "Smartphone_NumbersMode", {-kRailEnd, 0}, 80);
    Image* right = Picture(rail, "AppsEnd", "Smartphone_AppsMode", {kRailEnd, 0}, 80);
    GameObject* knob = CreateUIObject("ModeKnob", rail, {kKnobSize, kKnobSize});
    // Starts at the right, the Apps end, in keeping with the screen's first colour, kAppsScreen.
    // Created after the two end pictures, the knob is drawn over them.
    RectTransform::Of(knob)->setAnchoredPosition({kRailEnd, 0});
    knob->AddComponent<Image>()->setSprite("Smartphone_Knob");
    auto* selector = knob->AddComponent<Smartphone_GameModeSelector>();
    // The end pictures double as the limits of the knob's travel, Numbers on the left and Apps on
    // the right, so moving a picture also moves where the knob stops.
    selector->_minX = RectTransform::Of(left->gameObject());
    selector->_maxX = RectTransform::Of(right->gameObject());
    selector->_screenImage = screen;
    selector->_screenColorOnAppsMode = kAppsScreen;
    selector->_screenColorOnNumbersMode = kNumbersScreen;
    selector->_appsModeParticles =
        Burst(knob, "AppsModeParticles", {"Smartphone_AppsMode", "Smartphone_Sparkle"});
    selector->_numbersModeParticles =
        Burst(knob, "NumbersModeParticles", Numbered("Smartphone_Number_", kDigits), 14, {50, 80});
    // A random start somewhere in the ten digit sprites, indexes 0 to 9. The upper end stays just
    // below 10, which would be past the last one.
    selector->_numbersModeParticlesStartFrame = MinMaxFloat(0, 9.99f);
    rail->AddComponent<Smartphone_GameModeSelectorRail>()->_gameModeSelector = selector;
    return selector;
}

}  // namespace

// Builds from back to front, as later children are drawn over earlier ones: sky, phone, screen,
// icons, app panels, then the switch. The manager gets its references as the parts come into
// being.
void BuildSmartphoneScene() {
    auto [canvas, game] = BuildGameScene<Smartphone_Manager>(Game::Smartphone, Color::Hex(0xFCE4EC));
    Animator* background = BuildBackground(canvas);

    GameObject* phone = CreateUIObjectAt("Phone", canvas, {0.5f, 0.5f}, kPhoneSize);
    RectTransform::Of(phone)->setAnchoredPosition({0, 50});
    auto* body = phone->AddComponent<Image>();
    body->setSprite("Smartphone_Body");
    body->type = Image::Type::Sliced;
    body->raycastTarget = false;
    // The animator sits on the phone itself, so the screen, icons and open app move along with it.
    // The switch is a child of the canvas and keeps still during a dance.
    Animator* phoneAnimator = AddAnimator(phone, Moves({{"Dance", ProceduralMotion::Dance(16, 5, 2)},
                                                        {"Bounce", ProceduralMotion::Bounce(30, 2)},
                                                        {"Shake", ProceduralMotion::Shake(10, 3, 6)},
                                                        {"3_Video_1", ProceduralMotion::Pulse(0.04f, 1)}}));
    GameObject* screen = CreateUIObject("Screen", phone, kScreenSize);
    auto* screenImage = screen->AddComponent<Image>();
    screenImage->setSprite("Smartphone_Screen");
    screenImage->type = Image::Type::Sliced;
    screenImage->color = kAppsScreen;
    screenImage->raycastTarget = false;

    // In the order of a phone's keypad, 1 to 9 and then 0.
    const std::array<Icon, 10> icons = {{{"ABCs", 1, Color::Hex(0xFFF176), BuildABCs},
                                         {"Call", 2, Color::Hex(0xA5D6A7), BuildCall},
                                         {"Clock", 3, Color::Hex(0x90CAF9), BuildClock},
                                         {"Message", 4, Color::Hex(0x80DEEA), BuildMessage},
                                         {"Weather", 5, Color::Hex(0xB3E5FC), BuildWeather},
                                         {"Shapes", 6, Color::Hex(0xC5E1A5), BuildShapes},
                                         {"Video", 7, Color::Hex(0xF48FB1), BuildVideo},
                                         {"TweenAnimation", 8, Color::Hex(0xFFAB91), BuildBalloons},
                                         {"IterativeTexts", 9, Color::Hex(0xFFCC80), BuildTexts},
                                         {"AnimatorTrigger", 0, Color::Hex(0xCE93D8), BuildAnimatorTrigger}}};
    GameObject* grid = CreateUIObject("Icons", screen, kScreenSize);
    // The apps open over the icons, so they come after them.
    std::vector<Smartphone_App*> apps;
    // The panels are built first because each button needs its app. The icons made afterwards
    // still lie under them, since they go into the grid, which already stands before the panels.
    // Both lists keep the table's order, so apps[i] belongs to icons[i].
    for (const Icon& icon : icons) apps.push_back(icon.build(screen));
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        game->_appButtons.emplace_back(BuildIcon(icons[i], i, grid, apps[i]));

    Smartphone_GameModeSelector* selector = BuildSwitch(canvas, screenImage);

    game->SmartphoneAnimator = phoneAnimator;
    game->BackgroundAnimator = background;
    game->GameModeSelector = selector;
    game->_gameModeSelector = selector;
    // An object named Jukebox that carries the component must exist by this point, because the
    // result of the search is used at once.
    game->Jukebox = GameObject::Find("Jukebox")->GetComponent<Tumblewick::Jukebox>();
    game->_appsNeededToOpenInFirstTutorial = 2;
    game->_pressGameModeVoiceKeys = {"Smartphone_SlideTheSwitch", "Smartphone_TapTheSwitch"};
    game->_appsModeVoiceKey = "Smartphone_Apps";
    game->_numbersModeVoiceKey = "Smartphone_Numbers";
    // A reminder after a quiet spell points at an icon, or at the switch in Numbers mode.
    game->_timeWithoutInteractionToRemindTutorial = 15;
}

}  // namespace Tumblewick::Games::Smartphone
