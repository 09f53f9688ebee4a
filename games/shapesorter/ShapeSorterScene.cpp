// The shape sorter's scene, laid out for small hands on a 1280 × 720 reference screen: holes and
// pieces of 170 px (almost a quarter of the height), bright shapes over darker holes on a warm board.
#include "games/shapesorter/ShapeSorterScene.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "games/shapesorter/ShapeSorter_Manager.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/FollowPointer.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/game/GameScene.hpp"

namespace Tumblewick::Games::ShapeSorter {
namespace {

using namespace engine;

// Shared by holes and pieces, so the row sizes below depend on it: five shapes of 170 px take 850
// px before any spacing.
constexpr float kShapeSize = 170;
// One hole, one piece and one sparkle emitter are made per entry. The order is also the holes'
// order in their row, and a hole finds its emitter by that place.
constexpr ShapeSorter_Shape kShapes[] = {ShapeSorter_Shape::Circle, ShapeSorter_Shape::Square,
                                         ShapeSorter_Shape::Triangle, ShapeSorter_Shape::Star,
                                         ShapeSorter_Shape::X};

// Turns the shape's name into the ending used in sprite names, so Circle gives "hole_circle" and
// "shape_circle". The cast to unsigned char matters because tolower is undefined for negative
// values.
std::string Lower(ShapeSorter_Shape shape) {
    std::string name(ShapeName(shape));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// With control and forced expansion both off, the children keep the size they were created with
// and are only centred and spaced.
HorizontalLayoutGroup* Row(GameObject* go, float spacing) {
    auto* row = go->AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->spacing = spacing;
    return row;
}

ShapeSorter_Hole* MakeHole(ShapeSorter_Shape shape, GameObject* row) {
    GameObject* go = CreateUIObject("Hole_" + std::string(ShapeName(shape)), row, {kShapeSize, kShapeSize});
    // The glow is 221 px wide and reaches 25.5 px past the hole on each side, just inside the 28
    // px gap between holes. It takes no raycasts, so the overhang cannot stand in for the hole
    // under the finger.
    GameObject* glow = CreateUIObject("Glow", go, {kShapeSize * 1.3f, kShapeSize * 1.3f});
    auto* glowImage = glow->AddComponent<Image>();
    glowImage->setSprite("shape_glow");
    glowImage->raycastTarget = false;
    // Stays inactive until Tutorial_SetHighlight fades it in, and is switched off again when the
    // fade out completes.
    glow->SetActive(false);
    go->AddComponent<Image>()->setSprite("hole_" + Lower(shape));
    auto* hole = go->AddComponent<ShapeSorter_Hole>();
    hole->Shape = shape;
    hole->_tutorialHighlightImage = glowImage;
    return hole;
}

// The image sits on a child, so it can shrink to nothing in a hole while the piece's own transform
// is left for moving and highlighting. The row must already be under a canvas, because the pointer
// follower looks its canvas up through the row's parents.
ShapeSorter_Piece* MakePiece(ShapeSorter_Shape shape, GameObject* row) {
    GameObject* go = CreateUIObject("Piece_" + std::string(ShapeName(shape)), row, {kShapeSize, kShapeSize});
    GameObject* picture = CreateUIObject("Picture", go, {kShapeSize, kShapeSize});
    auto* image = picture->AddComponent<Image>();
    image->setSprite("shape_" + Lower(shape));
    auto* piece = go->AddComponent<ShapeSorter_Piece>();
    std::string name(ShapeName(shape));
    piece->Shape = shape;
    piece->_image = image;
    auto* follow = go->AddComponent<FollowPointer>();
    follow->_rectTransform = RectTransform::Of(go);
    follow->_canvas = row->GetComponentInParent<Canvas>();
    follow->setEnabled(false);  // on only while the piece is held
    piece->_followPointer = follow;
    piece->_dropAudioClip = "pop";
    piece->_dropInHoleAudioClip = "sparkle";
    piece->_shapeNameVoiceKey = "Shape_" + name;
    // A list, so a shape can have several phrases. If it is empty, the game's general praise is
    // played instead.
    piece->_shapePhrasesVoiceKeys = {"Shape_" + name + "_Phrase"};
    piece->_scaleValueWhenGrabbed = 1.2f;
    piece->_scaleWhenGrabbedDuration = 0.2f;
    // OutBack overshoots, so the piece swells a little past 1.2 before it settles.
    piece->_scaleWhenGrabbedEase = Ease::OutBack;
    piece->_moveToHoleDuration = 0.35f;
    piece->_moveToHoleEase = Ease::OutQuad;
    piece->_scaleWhenDroppedInHoleDuration = 0.3f;
    // InBack first pulls the other way, so the picture puffs up slightly before it shrinks.
    piece->_scaleWhenDroppedInHoleEase = Ease::InBack;
    piece->_returnToInitialPositionDuration = 0.5f;
    piece->_returnToInitialPositionEase = Ease::OutBack;
    piece->_floatAmount = 12;
    piece->_floatUpDuration = 1.2f;
    return piece;
}

}  // namespace

void BuildShapeSorterScene() {
    auto [canvas, game] = BuildGameScene<ShapeSorter_Manager>(Game::ShapeSorter, Color::Hex(0xE8F6FF));

    GameObject* board = engine::CreateUIObjectAt("Board", canvas, {0.5f, 0.6f}, {1060, 250});
    auto* boardImage = board->AddComponent<Image>();
    boardImage->setSprite("board");
    boardImage->type = Image::Type::Sliced;
    boardImage->raycastTarget = false;

    // Five holes and four gaps take 850 + 4 × 28 = 962 px, which fits this row and the 1060 px
    // board. Another shape or a wider gap needs these widths checked again.
    GameObject* holesRow = engine::CreateUIObjectAt("Holes", board, {0.5f, 0.5f}, {1020, 220});
    Row(holesRow, 28);
    auto* holesShow = holesRow->AddComponent<ScaleTweenAnimations>();
    holesShow->HidingScale = {0, 0, 1};
    auto* holes = holesRow->AddComponent<ShapeSorter_HolesLayout>();
    holes->_tweenAnimations = holesShow;
    // The holes are the row's only children and are added in array order, so a hole's sibling
    // index equals its index in kShapes.
    for (ShapeSorter_Shape shape : kShapes) holes->_holes.push_back(MakeHole(shape, holesRow));

    // The pieces take 850 + 4 × 50 = 1050 px. Two neighbours shifted 12 px towards each other
    // still keep 26 px between them, and 170 px plus 25 px up and down is 220 px of the 260 px
    // height.
    GameObject* piecesRow = engine::CreateUIObjectAt("Pieces", canvas, {0.5f, 0.22f}, {1160, 260});
    auto* pieces = piecesRow->AddComponent<ShapeSorter_PiecesLayout>();
    pieces->_canvasGroup = piecesRow->AddComponent<CanvasGroup>();
    // The layout keeps the group because it switches it off once the places are known; an active
    // group would go on arranging the pieces itself.
    pieces->_layoutGroup = Row(piecesRow, 50);
    pieces->_pieceAppearAudioClip = "bubble";
    pieces->_pieceOffsetXRange = {-12, 12};
    pieces->_pieceOffsetYRange = {-25, 25};
    pieces->_outOfScreenReferenceRect =
        RectTransform::Of(engine::CreateUIObjectAt("AboveTheScreen", canvas, {0.5f, 1.0f}, {10, 10}));
    // Measured from the top edge of the screen. A 170 px piece centred here has its lower edge 115
    // px above the screen, so it starts fully out of sight.
    RectTransform::Of(pieces->_outOfScreenReferenceRect->gameObject())->setAnchoredPosition({0, 200});
    pieces->_enterPieceDuration = 0.6f;
    // Entries overlap: the fifth piece starts at 4 × 0.25 = 1.0 s and lands at 1.6 s.
    pieces->_timeBetweenPiecesEntering = 0.25f;
    pieces->_enterPieceEase = Ease::OutBounce;
    for (ShapeSorter_Shape shape : kShapes) pieces->_pieces.push_back(MakePiece(shape, piecesRow));

    auto* sparkles = CreateUIObject("HoleSparkles", canvas)->AddComponent<ShapeSorter_HoleParticlesManager>();
    // One emitter per hole, in the same order, since PlayParticles is given the hole's sibling
    // index.
    for (int i = 0; i < static_cast<int>(std::size(kShapes)); ++i) {
        sparkles->_particles.push_back(BuildBurstParticles(sparkles->gameObject(),
                                                           "Sparkles" + std::to_string(i), {0.5f, 0.5f},
                                                           {.sprites = {"sparkle", "star_gold"}}));
    }

    // The manager gets its parts last, once both rows and all emitters are filled.
    game->_piecesLayout = pieces;
    game->_holesLayout = holes;
    game->_holesParticlesManager = sparkles;
    // A reminder after a quiet spell or a few wrong holes in a row: the tutorial shows the way again.
    game->_timeWithoutInteractionToRemindTutorial = 20;
    game->_incorrectInputsToRemindTutorial = 3;
    game->_matchTheShapesVoiceKey = "ShapeSorter_MatchTheShapes";
    game->_dragTheShapeVoiceKey = "ShapeSorter_DragTheShape";
}

}  // namespace Tumblewick::Games::ShapeSorter
