#include "services/popups/StandardPopups.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/Localization.hpp"
#include "services/parental/AgeVerification.hpp"
#include "services/parental/ParentalLooks.hpp"
#include "services/parental/ParentalPanel.hpp"
#include "services/popups/ExitPanel.hpp"
#include "services/popups/Popup.hpp"
#include "services/popups/PopupManager.hpp"
#include "services/popups/RatePopup.hpp"

using namespace Quenzibo;

namespace {
// Every shared popup, built as the scenes build them, on a phone-shaped screen of either orientation.
struct Looks {
    engine::test::Harness h;
    PopupManager* manager = nullptr;
    AgeVerification* gate = nullptr;
    ParentalPanel* panel = nullptr;
    RatePopup* rate = nullptr;
    ExitPanel* exit = nullptr;

    Looks(int width, int height) {
        engine::Screen::SetSize(width, height);
        h.BuildScene([&] {
            using L = engine::SystemLanguage;
            engine::GameObject::Create("Localization")->AddComponent<Localization>()->_languages = {
                L::English};
            manager = BuildPopupManager(engine::GameObject::Create("PopupManager"));
            gate = BuildAgeVerification();
            panel = BuildParentalPanel();
            rate = BuildRatePopup();
            exit = BuildExitPanel();
        });
        h.Step();
    }
    // Where a screenshot goes: the data folder, or TW_SCREENSHOT_DIR when set (to look at them).
    std::string Shot(const std::string& name) const {
        const char* dir = std::getenv("TW_SCREENSHOT_DIR");
        return engine::Files::Join(dir ? dir : h.dataDir(), name + ".png");
    }
};

// The screen rectangles of the shown popup's buttons.
std::vector<engine::Rect> Targets(Popup* popup) {
    std::vector<engine::Rect> out;
    for (auto* button : popup->gameObject()->GetComponentsInChildren<engine::Button>())
        if (auto r = engine::RectTransformUtility::ScreenRectOf(button->gameObject())) out.push_back(*r);
    return out;
}
}  // namespace

// The app plays in landscape, where every target is at least a tenth of the screen's height; a portrait
// screen (the store scene may turn the device) still shows every popup whole.
TEST(StandardPopupsTest, EveryButtonIsABigTargetInsideTheScreen) {
    for (auto [width, height] :
         {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Looks looks(width, height);
        struct Shown {
            const char* name;
            Popup* popup;
            std::size_t buttons;
        };
        for (const Shown& shown :
             {Shown{"gate", looks.gate->popup(), 11}, Shown{"parents", looks.panel->popup.get(), 4},
              Shown{"rate", looks.rate->popup(), 4}, Shown{"exit", looks.exit->_popup.get(), 2}}) {
            SCOPED_TRACE(shown.name);
            // The parents' panel shows only for an adult who passed the gate; without addresses for
            // the store and social links and outside the data-protection area it offers the privacy
            // policy, the web site, the rating and its close button.
            AgeVerification::RequestAccess(shown.popup, [&] { shown.popup->Open(); });
            if (shown.popup != looks.gate->popup())
                for (int digit : {1, 9, 8, 0}) looks.gate->EnterDigit(digit);
            looks.h.StepSeconds(0.5f);
            auto targets = Targets(shown.popup);
            EXPECT_EQ(targets.size(), shown.buttons);
            for (const engine::Rect& r : targets) {
                if (width > height) {
                    EXPECT_GE(std::min(r.width, r.height), height / 10.0f) << "a finger-sized target";
                }
                EXPECT_GE(r.xMin(), 0);
                EXPECT_GE(r.yMin(), 0);
                EXPECT_LE(r.xMax(), width);
                EXPECT_LE(r.yMax(), height);
            }
            EXPECT_TRUE(engine::CanvasDrawPass::SaveScreenshot(
                looks.Shot(std::string("popup_") + shown.name + "_" + std::to_string(width))));
            shown.popup->Close();
            looks.h.StepSeconds(0.5f);
        }
    }
}

TEST(StandardPopupsTest, LabelsShowTheCurrentLanguagesTexts) {
    Looks looks(1280, 720);
    looks.exit->_popup->Open();
    looks.h.Step();
    auto* question = looks.exit->_popup->gameObject()->FindChild("ExitPopupPanel/Question");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetComponent<engine::Text>()->text, "Do you want to leave?");
    EXPECT_EQ(looks.rate->_popupName, "RatePopup");
}
