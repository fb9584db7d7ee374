// The shine on a child button: made from its template once per button, drawn as a 300-unit band of
// white at 80 % opacity.
#include <vector>

#include <gtest/gtest.h>

#include "ui/widgets/ButtonTestSupport.h"
#include "ui/widgets/FlashHighlightButton.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::buttontest {
namespace {

class ButtonFlashTest : public ButtonFixture {
protected:
    // The shine as the effect's template makes it: small, tinted, half scale.
    void RegisterFlashTemplate() {
        world->RegisterTemplate(std::string(FlashHighlightButton::kFlashTemplate),
                                [](engine::GameObject& root) {
                                    auto& rect = root.AddComponent<engine::RectTransform>();
                                    rect.sizeDelta = {120.0f, 200.0f};
                                    root.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
                                    root.AddComponent<engine::Image>().color = {1.0f, 0.0f, 0.0f, 1.0f};
                                });
    }

    // A holder with an inactive child button.
    engine::GameObject& MakeHolder(GameButton*& button) {
        engine::GameObject& holder = Element("Holder", {0, 0}, {400, 200}).GetGameObject();
        engine::Image& image = Panel("Button", {0, 0}, {250, 110}, &holder);
        button = &image.GetGameObject().AddComponent<GameButton>();
        image.GetGameObject().SetActive(false);
        return holder;
    }

    std::vector<engine::GameObject*> FlashesUnder(engine::GameObject& object) {
        std::vector<engine::GameObject*> found;
        for (auto* image : object.GetComponentsInChildren<engine::Image>(true)) {
            if (image->GetGameObject().Name() == FlashHighlightButton::kFlashObjectName) {
                found.push_back(&image->GetGameObject());
            }
        }
        return found;
    }
};

TEST_F(ButtonFlashTest, ShineIsMadeOnceAndDrawnAsAWhiteBand) {
    RegisterFlashTemplate();
    GameButton* button = nullptr;
    engine::GameObject& holder = MakeHolder(button);
    holder.AddComponent<FlashHighlightButton>();
    Frames(1);
    // A second one for the same button finds the shine already there.
    holder.AddComponent<FlashHighlightButton>();
    Frames(1);

    const std::vector<engine::GameObject*> flashes = FlashesUnder(button->GetGameObject());
    ASSERT_EQ(flashes.size(), 1u);
    engine::GameObject& flash = *flashes.front();
    EXPECT_FLOAT_EQ(flash.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(flash.GetTransform().LocalScale().y, 1.0f);
    const engine::Color color = flash.GetComponent<engine::Image>()->color;
    EXPECT_EQ(color, (engine::Color{1.0f, 1.0f, 1.0f, 0.8f}));
    const engine::Vec2 size = flash.GetComponent<engine::RectTransform>()->sizeDelta;
    EXPECT_FLOAT_EQ(size.x, 300.0f);
    EXPECT_FLOAT_EQ(size.y, 200.0f) << "the height is kept";
}

TEST_F(ButtonFlashTest, WithoutTheTemplateOrAButtonNothingIsMade) {
    GameButton* button = nullptr;
    engine::GameObject& holder = MakeHolder(button);
    holder.AddComponent<FlashHighlightButton>();
    // And one with no button at all.
    Element("Empty", {0, 0}, {10, 10}).GetGameObject().AddComponent<FlashHighlightButton>();
    Frames(2);
    EXPECT_TRUE(FlashesUnder(holder).empty());
    // Nothing else takes the shine's look in its place.
    EXPECT_EQ(button->GetComponent<engine::Image>()->color, engine::Color::White());
    EXPECT_FLOAT_EQ(button->GetComponent<engine::RectTransform>()->sizeDelta.x, 250.0f);
}

}  // namespace
}  // namespace deadrock::buttontest
