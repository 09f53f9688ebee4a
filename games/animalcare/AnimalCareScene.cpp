// The animal-care scene on a 1280 × 720 reference screen: a bathroom floor, the animal of the round in
// the middle (each body part a painted polygon with a matching outline for the pointer and the dirt), the
// tools of 180 px sliding in at the right, the tap at the top right with the hose running to the water
// tool, and the pool of dirt, foam and brush marks.
#include "games/animalcare/AnimalCareScene.hpp"

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shape.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/animalcare/AnimalCare_AnimalModels.hpp"
#include "games/animalcare/AnimalCare_CleanableObjectSpawnerTool.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"
#include "games/animalcare/AnimalCare_TreatTool.hpp"
#include "games/animalcare/AnimalCare_WaterTool.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/Pictures.hpp"
#include "shell/game/GameScene.hpp"

namespace Tumblewick::Games::AnimalCare {
namespace {

using namespace engine;

// Sizes and positions are in reference-screen units, measured from the centre. The animal spans x
// from -370 to 190 (-90 ± 280) and a tool at home spans 410 to 590, so 220 units stay free between
// them.
constexpr Vec2 kAnimalSize{560, 480};
constexpr float kAnimalY = -50;
constexpr float kAnimalX = -90;
constexpr float kToolSize = 180;
constexpr Vec2 kToolHome{500, -190};
// Half the reference screen is 640 wide. A tool centred at 860 has its left edge at 770, so it
// waits wholly outside; a new tool size or home position has to keep that true.
constexpr Vec2 kToolAway{860, -190};
constexpr Vec2 kTap{560, 250};

// Scales the three colour channels and leaves alpha alone, so a see-through colour stays as
// see-through. White becomes a grey of 0.62.
Color Darker(Color c) {
    return {c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, c.a};
}

// Paints a part's fill and outline once a run: white, so the part's colour tints them.
void RegisterPartPictures(const std::string& name, const AnimalCare_PartModel& part) {
    Renderer* renderer = CanvasDrawPass::renderer();
    // Without a renderer there is no sprite store to fill, so the names stay unregistered. The
    // fill's name stands for both pictures, because the two are registered together below;
    // registering one alone elsewhere would break this test.
    if (!renderer || renderer->Sprites().Has(name + "_Fill")) return;
    Shape shape{.kind = Shape::Kind::Polygon,
                .width = static_cast<int>(part.size.x),
                .height = static_cast<int>(part.size.y)};
    shape.points = part.outline;
    renderer->Sprites().Register(name + "_Fill", std::make_shared<Texture2D>(shape.Paint()));
    // The same shape is painted a second time with a clear inside and a white border of 6, so the
    // outline follows exactly the edge of the fill.
    shape.color = Color::White().WithAlpha(0);
    shape.color2 = Color::White();
    shape.border = 6;
    renderer->Sprites().Register(name + "_Outline", std::make_shared<Texture2D>(shape.Paint()));
}

// The same outline for the pointer test: local rectangle units, y up, centred.
std::vector<Vec2> ColliderPoints(const AnimalCare_PartModel& part) {
    std::vector<Vec2> points;
    // Outline points are fractions of the part's size with y running down, so x is shifted and y
    // is flipped. In a part of 200 × 100 the point (1, 0) becomes (100, 50), the top right corner,
    // and (0.5, 0.5) becomes the centre (0, 0).
    for (Vec2 f : part.outline) points.push_back({(f.x - 0.5f) * part.size.x, (0.5f - f.y) * part.size.y});
    return points;
}

// Builds a white copy of the part's fill that fades from 0.85 to nothing in 1.2 seconds, after a
// wait of 0.1. It is left inactive and without autoplay, so it shows nothing until other code
// activates and plays it.
TweenAnimation* Shine(GameObject* part, const std::string& sprite, Vec2 size) {
    GameObject* go = CreateUIObject("Shine", part, size);
    Picture(go, sprite, Color::White().WithAlpha(0.85f));
    auto* shine = go->AddComponent<TweenAnimation>();
    Handle<Image> image = go->GetComponent<Image>();
    shine->animation = [image](GameObject*, float duration) { return DOFade(image.get(), 0, duration); };
    shine->duration = 1.2f;
    shine->delay = 0.1f;
    shine->ease = Ease::InQuad;
    shine->autoPlay = false;
    go->SetActive(false);
    return shine;
}

// The order in which the children are created is the order in which they are drawn: fill, objects
// under the outline, outline, objects over it with the face, and last the shine. Moving a block
// changes what covers what.
AnimalCare_AnimalPart* BuildPart(const AnimalCare_AnimalModel& model, const AnimalCare_PartModel& part,
                                 GameObject* body, AnimalCare_AnimalColors* colors) {
    // The model's name is part of the sprite name, so two animals with an equally named part keep
    // separate pictures. Colour variations share one picture, since it is white and tinted.
    std::string sprite = "AnimalCare_" + model.name + "_" + part.name;
    RegisterPartPictures(sprite, part);
    GameObject* go = CreateUIObject("Part_" + part.name, body, part.size);
    RectTransform::Of(go)->setAnchoredPosition(part.position);
    // The turn is set on the part's root, so the pictures, the dirt layers and the collider all
    // rotate together.
    go->transform()->setLocalEulerZ(part.rotation);

    GameObject* fillObject = CreateUIObject("Fill", go, part.size);
    Image* fill = Picture(fillObject, sprite + "_Fill");
    fill->raycastTarget = true;
    GameObject* under = CreateUIObject("UnderOutline", go, part.size);
    // The mask sits on this layer alone: children placed here are clipped, while those under
    // OverOutline may reach past the part.
    under->AddComponent<RectMask2D>();
    GameObject* outlineObject = CreateUIObject("Outline", go, part.size);
    Image* outline = Picture(outlineObject, sprite + "_Outline");
    GameObject* over = CreateUIObject("OverOutline", go, part.size);

    // Both lists get one entry per variation, in the model's order, so a single index picks a fill
    // and its matching darker outline. A part with colour 0 takes the first colour of the pair,
    // any other value the second.
    AnimalCare_AnimalColoredImage fillColors{fill, {}}, outlineColors{outline, {}};
    for (const auto& [main, second] : model.variations) {
        Color c = part.colour == 0 ? main : second;
        fillColors.Variations.push_back(c);
        outlineColors.Variations.push_back(Darker(c));
    }
    colors->_coloredImages.push_back(std::move(fillColors));
    colors->_coloredImages.push_back(std::move(outlineColors));

    if (part.isHead)
        for (const AnimalCare_FaceFeature& feature : model.face) {
            GameObject* f = CreateUIObject("Face", over, feature.size);
            RectTransform::Of(f)->setAnchoredPosition(feature.position);
            Picture(f, feature.sprite);
        }

    auto* collider = go->AddComponent<PolygonCollider2D>();
    collider->setPoints(ColliderPoints(part));
    collider->setIsTrigger(true);
    // The collider starts switched off, so the part can't be hit by a pointer test until other
    // code enables it.
    collider->setEnabled(false);

    auto* component = go->AddComponent<AnimalCare_AnimalPart>();
    component->_image = fill;
    component->CleanableObjectsParentUnderOutline = under;
    component->CleanableObjectsParentOverOutline = over;
    // Created after the other layers so that the flash covers the outline and the face as well as
    // the fill.
    component->_shineAnimatedObject = Shine(go, sprite + "_Fill", part.size);
    component->_collider = collider;
    component->IsHead = part.isHead;
    return component;
}

// Builds a new controller on each call, so every animal has its own. Idle, Walk and Eat have no
// timed way out and last until another trigger fires; Celebrate hands over to Idle by itself.
std::shared_ptr<AnimatorController> AnimalMoves() {
    auto controller = std::make_shared<AnimatorController>();
    for (const char* trigger : {"Idle", "Celebrate", "Walk", "Eat"}) controller->AddTrigger(trigger);
    controller->AddState("Idle", 2.4f, true).motion = ProceduralMotion::IdleSway(2, 0.015f);
    controller->AddState("Walk", 0.5f, true).motion = ProceduralMotion::Bounce(16);
    controller->AddState("Eat", 0.4f, true).motion = ProceduralMotion::Pulse(0.03f);
    controller->AddState("Celebrate", 1.2f).motion = ProceduralMotion::Dance(40, 8, 2);
    // One string serves as both the trigger and the target state, so the names here have to match
    // those added above. The transitions start from any state, so a walk can be cut short by Eat
    // without passing through Idle.
    for (const char* trigger : {"Idle", "Walk", "Eat", "Celebrate"})
        controller->AddAnyStateTransition(trigger).If(trigger);
    // Exit time 1 means the whole state has played, here 1.2 seconds, before the animal goes back
    // to swaying.
    controller->AddTransition("Celebrate", "Idle").ExitTime(1);
    return controller;
}

// Sparkles that twinkle round the animal while it is clean.
GameObject* Sparkles(GameObject* animal) {
    GameObject* sparkles = CreateUIObject("Sparkles", animal, kAnimalSize);
    const Vec2 places[] = {{-230, 170}, {-40, 200}, {190, 120}, {-300, -60}, {240, -120}};
    // Each sparkle starts 0.15 seconds after the one before: 0, 0.15, 0.3, 0.45 and 0.6. As one
    // shrink takes 0.6 seconds, the fifth begins just as the first turns back, and they never
    // pulse in step.
    float delay = 0;
    for (Vec2 place : places) {
        GameObject* go = CreateUIObject("Sparkle", sparkles, {70, 70});
        RectTransform::Of(go)->setAnchoredPosition(place);
        Picture(go, "AnimalCare_Sparkle");
        auto* twinkle = go->AddComponent<TweenAnimation>();
        twinkle->animation = [](GameObject* o, float duration) {
            return DOScale(o->transform(), 0.4f, duration);
        };
        twinkle->duration = 0.6f;
        twinkle->delay = delay;
        // Endless loops with Yoyo shrink the sparkle to 0.4 and grow it back, without a jump at
        // the end of a pass.
        twinkle->loops = -1;
        twinkle->loopType = LoopType::Yoyo;
        twinkle->ease = Ease::InOutSine;
        delay += 0.15f;
    }
    sparkles->SetActive(false);
    return sparkles;
}

// The root holds the animal's place on the stage, while the animator sits on the Body child. Sway
// and bounce therefore don't overwrite the root's position, and the sparkles and bursts, which
// hang from the root, don't dance along.
AnimalCare_Animal* BuildAnimal(const AnimalCare_AnimalModel& model, GameObject* stage,
                               const AnimalCare_CleanableObjectConfigPtr& dirt) {
    GameObject* go = CreateUIObjectAt("Animal_" + model.name, stage, {0.5f, 0.5f}, kAnimalSize);
    RectTransform::Of(go)->setAnchoredPosition({kAnimalX, kAnimalY});
    GameObject* body = CreateUIObject("Body", go, kAnimalSize);
    auto* animator = body->AddComponent<Animator>();
    animator->setController(AnimalMoves());
    auto* animations = go->AddComponent<AnimalCare_AnimalAnimations>();
    animations->_animator = animator;
    auto* colors = go->AddComponent<AnimalCare_AnimalColors>();
    colors->NumberOfVariations = static_cast<int>(model.variations.size());

    auto* animal = go->AddComponent<AnimalCare_Animal>();
    // Parts are created in the model's order, so a later part is drawn over an earlier one. The
    // dirt list holds the same pointers as the full list, not copies, and is empty when no part
    // may be dirty.
    for (const AnimalCare_PartModel& part : model.parts) {
        AnimalCare_AnimalPart* built = BuildPart(model, part, body, colors);
        animal->_animalParts.push_back(built);
        if (part.canHaveDirt) animal->_animalPartsThatCanHaveDirt.push_back(built);
    }
    // All animals share this one config object, so changing a value in it at run time changes the
    // dirt of every animal.
    animal->_dirtConfig = dirt;
    animal->_amountOfInitialDirtRange = {3, 7};
    animal->_animations = animations;
    animal->_colors = colors;
    animal->_shineParticlesObject = Sparkles(go);
    animal->_celebrationParticles = BuildBurstParticles(
        go, "CelebrationBurst", {0.4f, 0.75f}, {.sprites = {"star_gold", "AnimalCare_Sparkle"}, .count = 16});
    auto* reaction = CreateUIObject("Reaction", go, {10, 10})->AddComponent<ReactionParticles>();
    reaction->_particles = BuildBurstParticles(reaction->gameObject(), "ReactionBurst", {0.5f, 0.5f},
                                               {.sprites = {"heart_pink"}, .count = 8});
    reaction->_possibleReactionSprites = Pictures::Get({"heart_pink", "particle_bubble", "star_gold"});
    animal->_reactionParticles = reaction;
    // With half a width of 280, an animal at 1000 has its left edge at 720, which is 80 past the
    // screen's right edge at 640. The in-screen value has to equal the x set on the root above.
    animal->_outOfScreenPosition = 1000;
    animal->_inScreenPosition = kAnimalX;
    animal->_enterAnimationDuration = 1.6f;
    animal->_enterAnimationEase = Ease::OutQuad;
    animal->_exitAnimationDuration = 1.3f;
    animal->_exitAnimationEase = Ease::InQuad;
    animal->_idleAudioClip = model.idleSound;
    animal->_timeBetweenIdleAudiosRange = {7, 12};
    animal->_walkAudioClip = "AnimalCare_Step";
    // Five steps spaced 0.3 seconds apart span 1.2 seconds from first to last, which fits both the
    // entrance of 1.6 and the exit of 1.3. Slower or more steps would sound on after the animal
    // has stopped.
    animal->_walkAudioRepeats = 5;
    animal->_timeBetweenWalkAudios = 0.3f;
    animal->_eatAudioClip = "AnimalCare_Eat";
    animal->_celebrateHorseAudioClip = model.celebrateSound;
    animal->_celebrateAudioClip = "AnimalCare_Cheer";
    return animal;
}

// The three kinds of cleanable objects: dirt clipped to the fur, foam over it, and brush marks that
// fade by themselves.
using Config = AnimalCare_CleanableObjectConfig;

// Designated initialisers have to follow the order in which the struct declares its fields, and a
// field left out keeps its default. Dirt sets no lifetime here, in contrast to the brush marks.
// With IsSizeRegular off, width and height need not match.
AnimalCare_CleanableObjectConfigPtr DirtConfig() {
    return std::make_shared<Config>(Config{
        .TimeToClean = 0.4f,
        .DistanceToClean = 110,
        .PossibleSprites = {"AnimalCare_Dirt", "AnimalCare_DirtBlob"},
        .PossibleColors = {Color::Hex(0x8D6E63), Color::Hex(0x6D4C41), Color::Hex(0xA1887F)},
        .Maskable = true,
        .PossibleRotationRange = {0, 360},
        .HasRandomSize = true,
        .IsSizeRegular = false,
        .PossibleSizeRange = {50, 90},
        .ScaleUpTweenDuration = 0.3f,
        .SpeedWhenBeeingCleaned = 40,
    });
}

// Foam leaves Maskable out, in contrast to dirt and brush marks, because it lies over the outline
// and may stick out past the fur. It is also the one kind here that asks for particles.
AnimalCare_CleanableObjectConfigPtr FoamConfig() {
    return std::make_shared<Config>(Config{
        .TimeToClean = 0.25f,
        .DistanceToClean = 110,
        .PossibleSprites = {"AnimalCare_Foam"},
        .PossibleColors = {Color::White(), Color::Hex(0xE1F5FE), Color::Hex(0xF3E5F5)},
        .PossibleRotationRange = {0, 360},
        .HasRandomSize = true,
        .PossibleSizeRange = {55, 95},
        .ScaleUpTweenDuration = 0.25f,
        .ShowParticles = true,
        .ProbabilityOfShowingParticles = 30,
        .ParticlesSprite = "particle_bubble",
        .SpeedWhenBeeingCleaned = 60,
        .ProbabilityOfPlayingSpawnAudioClip = 40,
        .SpawnAudioClip = "AnimalCare_Foam",
    });
}

// The colours have an alpha of 0.55 and 0.6, so the fur shows through, and the turn stays within
// 30 degrees either way so that strokes look roughly parallel. A mark lives for 4 seconds.
AnimalCare_CleanableObjectConfigPtr BrushMarkConfig() {
    return std::make_shared<Config>(Config{
        .TimeToClean = 1,
        .DistanceToClean = 60,
        .PossibleSprites = {"AnimalCare_BrushMark"},
        .PossibleColors = {Color::White().WithAlpha(0.55f), Color::Hex(0xFFF8E1).WithAlpha(0.6f)},
        .Maskable = true,
        .PossibleRotationRange = {-30, 30},
        .HasRandomSize = true,
        .IsSizeRegular = false,
        .PossibleSizeRange = {18, 70},
        .ScaleUpTweenDuration = 0.15f,
        .HasLifetime = true,
        .Lifetime = 4,
        .ProbabilityOfPlayingSpawnAudioClip = 35,
        .SpawnAudioClip = "AnimalCare_Brush",
    });
}

// The function runs whenever an object is made and builds a bare one: no kind is fixed here.
// Picture, colour and size come from a config, which lets one template serve dirt, foam and brush
// marks alike.
ObjectTemplate CleanableObjectTemplate() {
    return {"AnimalCare_CleanableObject", [](GameObject* parent) {
                GameObject* go = CreateUIObject("Cleanable", parent, {60, 60});
                auto* object = go->AddComponent<AnimalCare_CleanableObject>();
                object->_image = Picture(go, "");
                object->_particles =
                    BuildBurstParticles(go, "Bubbles", {0.5f, 0.5f},
                                        {.sprites = {"particle_bubble"}, .count = 5, .size = {20, 36}});
                return go;
            }};
}

// The tool's object: its picture, the finger follower and the slide from the right edge.
template <class Tool>
Tool* BuildTool(const std::string& kind, GameObject* layer, Canvas* canvas, const std::string& sprite) {
    GameObject* go = CreateUIObjectAt("Tool_" + kind, layer, {0.5f, 0.5f}, {kToolSize, kToolSize});
    // The start position equals HidingPosition, so the first slide in begins where the tool
    // already is.
    RectTransform::Of(go)->setAnchoredPosition(kToolAway);
    auto* slide = go->AddComponent<AnchoredPositionTweenAnimations>();
    slide->ShowingPosition = kToolHome;
    slide->HidingPosition = kToolAway;
    auto* follow = go->AddComponent<FollowPointer>();
    follow->_rectTransform = RectTransform::Of(go);
    follow->_canvas = canvas;
    // The slide and the follower both act on this one rectangle. The follower starts disabled so
    // that the two don't compete for its position while the tool slides in.
    follow->setEnabled(false);
    auto* tool = go->AddComponent<Tool>();
    GameObject* picture = CreateUIObject("Picture", go, {kToolSize, kToolSize});
    tool->_image = Picture(picture, sprite);
    tool->_image->raycastTarget = true;
    tool->_image->preserveAspect = true;
    tool->_followPointer = follow;
    tool->_tweenAnimations = slide;
    // The voice keys are put together from `kind`: "Soap" gives AnimalCare_SoapGrab,
    // AnimalCare_SoapUse and AnimalCare_SoapCorrect. Renaming a kind therefore means renaming its
    // voice keys too.
    tool->_tutorialGrabVoiceKeys = {"AnimalCare_" + kind + "Grab"};
    tool->_tutorialUseVoiceKeys = {"AnimalCare_" + kind + "Use"};
    tool->_correctVoiceKeys = {"AnimalCare_" + kind + "Correct"};
    return tool;
}

AnimalCare_WaterTool* BuildWaterTool(GameObject* layer, Canvas* canvas, RectTransform* tap) {
    auto* tool = BuildTool<AnimalCare_WaterTool>("Water", layer, canvas, "AnimalCare_Shower");
    GameObject* go = tool->gameObject();
    // The hose under the shower head, from its handle back to the tap.
    GameObject* hoseObject = CreateUIObject("Hose", go, {100, 30});
    // BuildTool has already added the picture, so the hose would be drawn over it; moving it to
    // index 0 puts it behind.
    hoseObject->transform()->SetSiblingIndex(0);
    auto* hoseRect = RectTransform::Of(hoseObject);
    // With the pivot in the middle of the right edge, turning or stretching the hose leaves that
    // end fixed at (40, -40) on the tool, and just the far end moves.
    hoseRect->setPivot({1, 0.5f});
    hoseRect->setAnchoredPosition({40, -40});
    Image* hosePicture = Picture(hoseObject, "AnimalCare_Hose");
    hosePicture->type = Image::Type::Sliced;
    auto* hose = hoseObject->AddComponent<AnimalCare_WaterToolHose>();
    // The target belongs to the tap and not to the tool, so it stays put while the tool is
    // dragged, and the hose has to be fitted between the two again as they move apart.
    hose->_target = tap;
    tool->_hose = hose;

    GameObject* spot = CreateUIObject("CleaningSpot", go, {10, 10});
    RectTransform::Of(spot)->setAnchoredPosition({-15, -20});
    tool->CleaningSpotTransform = RectTransform::Of(spot);

    ParticleSystem* jet = BuildBurstParticles(go, "Jet", {0.3f, 0.3f},
                                              {.sprites = {"AnimalCare_Drop"},
                                               .lifetime = {0.3f, 0.5f},
                                               .speed = {300, 420},
                                               .size = {16, 28},
                                               .gravity = 30,
                                               .coneAngle = 18});
    // Turns the one-off burst into a steady jet. The bursts are cleared because they would add a
    // puff on top of the stream. At 40 drops a second, each living 0.3 to 0.5 seconds, about 12 to
    // 20 are in the air at once.
    jet->main.looping = true;
    jet->emission.rateOverTime = 40;
    jet->emission.bursts.clear();
    jet->transform()->setLocalEulerZ(145);
    tool->_particles = jet;

    auto* water = go->AddComponent<AudioSource>();
    water->setClip(Resources::Load<AudioClip>("Sounds/AnimalCare_Water"));
    water->setLoop(true);
    water->setVolume(0.6f);
    // The clip loops, so it must not start with the scene; the sound waits until it is played
    // through `_audioSource`.
    water->setPlayOnAwake(false);
    tool->_audioSource = water;
    return tool;
}

AnimalCare_CleanableObjectSpawnerTool* BuildSpawnerTool(const std::string& kind, GameObject* layer,
                                                        Canvas* canvas, const std::string& sprite,
                                                        AnimalCare_CleanableObjectConfigPtr config) {
    auto* tool = BuildTool<AnimalCare_CleanableObjectSpawnerTool>(kind, layer, canvas, sprite);
    // A phase takes 25 spawns, one for every 28 to 45 units of travel, so a child has to rub for
    // about 700 to 1125 units. Changing either value changes how long the phase lasts.
    tool->_spawnsToAdvancePhase = 25;
    tool->_distanceTravelToSpawnRange = {28, 45};
    tool->_cleanableObjectConfig = std::move(config);
    return tool;
}

// A snack's frames: the whole picture, then ever bigger bites out of its top right.
AnimalCare_TreatSpritesPtr Snack(const std::string& sprite) {
    auto snack = std::make_shared<AnimalCare_TreatSprites>();
    snack->_frames = {sprite};
    Renderer* renderer = CanvasDrawPass::renderer();
    // Stays null when there is no renderer or the sprite is unknown. The loop then still adds the
    // frame names but paints nothing, so a snack has four frames in either case.
    std::shared_ptr<Sprite> whole = renderer ? renderer->Sprites().Get(sprite) : nullptr;
    for (int bites = 1; bites <= 3; ++bites) {
        std::string name = sprite + "_Bitten" + std::to_string(bites);
        snack->_frames.push_back(name);
        if (!whole || !whole->texture || renderer->Sprites().Has(name)) continue;
        // Works on a copy, because the whole picture is itself the first frame and has to stay
        // unbitten.
        auto bitten = std::make_shared<Texture2D>(*whole->texture);
        float w = static_cast<float>(bitten->Width()), h = static_cast<float>(bitten->Height());
        for (int b = 0; b < bites; ++b) {
            // Bites walk from the top right towards the bottom left. On a picture of 100 × 100 the
            // centres are (95, 8), (67, 38) and (39, 68), with y counted from the top.
            Vec2 centre{w * (0.95f - 0.28f * static_cast<float>(b)),
                        h * (0.08f + 0.3f * static_cast<float>(b))};
            // The radius depends on the frame's number of bites and not on the single bite: 0.28,
            // 0.34 and 0.40 of the shorter side. The old holes thus grow from frame to frame, and
            // nothing eaten comes back.
            float radius = std::min(w, h) * (0.22f + 0.06f * static_cast<float>(bites));
            for (int y = 0; y < bitten->Height(); ++y)
                for (int x = 0; x < bitten->Width(); ++x)
                    if (Vec2::Distance({x + 0.5f, y + 0.5f}, centre) < radius)
                        bitten->SetPixel(x, y, Color::Clear());
        }
        renderer->Sprites().Register(name, bitten);
    }
    return snack;
}

AnimalCare_TreatTool* BuildTreatTool(GameObject* layer, Canvas* canvas) {
    auto* tool = BuildTool<AnimalCare_TreatTool>("Treat", layer, canvas, "AnimalCare_Bone");
    for (const char* snack :
         {"AnimalCare_Bone", "AnimalCare_Cookie", "AnimalCare_Carrot", "AnimalCare_Apple"})
        tool->_possibleSprites.push_back(Snack(snack));
    // The 2.4 seconds equal six rounds of the 0.4-second Eat state in AnimalMoves.
    tool->_timeToEat = 2.4f;
    return tool;
}

}  // namespace

// Objects are created from back to front: wall, floor, tap, pool, stage, tools. The tools layer
// comes after the stage so that a dragged tool passes in front of the animal.
void BuildAnimalCareScene() {
    auto [canvas, game] = BuildGameScene<AnimalCare_Manager>(Game::AnimalCare, Color::Hex(0xE3F2FD));
    Canvas* canvasComponent = canvas->GetComponent<Canvas>();

    // Larger than the reference screen by 20 units on each side, so no edge of the wall shows.
    GameObject* wall = CreateUIObjectAt("Tiles", canvas, {0.5f, 0.5f}, {1320, 760});
    Picture(wall, "AnimalCare_Tiles")->type = Image::Type::Sliced;
    GameObject* floor = CreateUIObjectAt("Floor", canvas, {0.5f, 0}, {1400, 250});
    RectTransform::Of(floor)->setAnchoredPosition({0, 60});
    Picture(floor, "AnimalCare_Floor")->type = Image::Type::Sliced;

    GameObject* tapObject = CreateUIObjectAt("Tap", canvas, {0.5f, 0.5f}, {150, 150});
    RectTransform::Of(tapObject)->setAnchoredPosition(kTap);
    Picture(tapObject, "AnimalCare_Tap")->preserveAspect = true;
    // A small marker for the hose to end at. With the tap at (560, 250) and this offset it lies at
    // (540, 200) from the canvas centre.
    GameObject* tapEnd = CreateUIObject("HoseEnd", tapObject, {10, 10});
    RectTransform::Of(tapEnd)->setAnchoredPosition({-20, -50});

    auto* gestorObject = CreateUIObject("CleanableObjects", canvas, {10, 10});
    auto* gestor = gestorObject->AddComponent<AnimalCare_CleanableObjectsGestor>();
    gestor->_cleanableObjectTemplate = CleanableObjectTemplate();
    // The limit covers dirt, foam and brush marks together, as all three come from this one pool.
    gestor->_cleanableObjectsLimit = 100;

    GameObject* stage = CreateUIObjectAt("Stage", canvas, {0.5f, 0.5f}, {1280, 720});
    AnimalCare_CleanableObjectConfigPtr dirt = DirtConfig();
    // Every model's animal is built up front and at the same place on the stage, so choosing one
    // for a round needs no building.
    for (const AnimalCare_AnimalModel& model : AnimalCare_AnimalModels())
        game->_possibleAnimals.push_back(BuildAnimal(model, stage, dirt));

    GameObject* tools = CreateUIObjectAt("Tools", canvas, {0.5f, 0.5f}, {1280, 720});
    // The tap's end has to exist before this call, since the hose takes it as its target.
    AnimalCare_WaterTool* water = BuildWaterTool(tools, canvasComponent, RectTransform::Of(tapEnd));
    auto* soap = BuildSpawnerTool("Soap", tools, canvasComponent, "AnimalCare_Soap", FoamConfig());
    auto* brush = BuildSpawnerTool("Brush", tools, canvasComponent, "AnimalCare_Brush", BrushMarkConfig());
    AnimalCare_TreatTool* treat = BuildTreatTool(tools, canvasComponent);

    game->Canvas = canvasComponent;
    game->CleanableObjectsGestor = gestor;
    // The order of the game's steps. Water stands in the list twice as the same object, once
    // before the soap and once after it, so it has to be ready for use again after its first turn:
    // five steps, four tools.
    game->_tools = {water, soap, water, brush, treat};
    game->_startVoiceKeys = {"AnimalCare_Start1", "AnimalCare_Start2"};
    game->_youCanDoItKeys = {"AnimalCare_YouCanDoIt"};
    game->_timeWithoutInteractionToRemindTutorial = 15;
}

}  // namespace Tumblewick::Games::AnimalCare
