// The canvases' sorting orders of the app's layers, from the game up, in one place so that no two
// layers meet by accident: a game's own canvases stay below the in-game overlay, the popup stack grows
// from its first popup by a step a popup, the scene-transition cover hides every popup (it is never
// shown under one), and the outside SDKs' screens sit above everything of the app.
#pragma once

namespace engine::DrawingOrder {

inline constexpr int kGame = 0;
inline constexpr int kInGameOverlay = 100;
inline constexpr int kCelebration = 500;
// The popup stack's defaults: the first popup at 1000, each one above it 100 higher, its dimmed
// background just under the top popup.
inline constexpr int kFirstPopup = 1000;
inline constexpr int kPopupStep = 100;
// Above any stack of popups the app can open.
inline constexpr int kTransitionCover = 30000;
// The testers' ads log, over the app and under the SDKs' own screens.
inline constexpr int kAdsDebugOverlay = 31000;
inline constexpr int kSdkBanner = 32000;
inline constexpr int kSdkFullScreen = 32001;  // a full-screen ad or the review sheet, over the banner
inline constexpr int kSdkConsent = 32002;     // the consent form, over an ad that opened under it

static_assert(kGame < kInGameOverlay && kInGameOverlay < kCelebration && kCelebration < kFirstPopup);
static_assert(kFirstPopup + 100 * kPopupStep < kTransitionCover && kTransitionCover < kAdsDebugOverlay &&
              kAdsDebugOverlay < kSdkBanner);

}  // namespace engine::DrawingOrder
