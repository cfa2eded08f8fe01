// The dress-up stage run in this process, for what only shows on screen: which pictures the
// bride's layers show for a saved look, and which of them are hidden.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/services/settings_store.h"
#include "stages/dressup/dressup.h"
#include "tests/stages/support/dressup_scripts.h"
#include "tests/stages/support/stage_in_process.h"

namespace {

using namespace dressupScripts;

class DressupInProcess : public StageInProcess, public ::testing::Test {
protected:
    void TearDown() override { closeStage(); }

    // Opens the stage on a saved look; keys not given keep the values the resets write.
    void open(const std::map<std::string, int>& look, int dressType = 1) {
        auto& store = eng::SettingsStore::instance();
        const std::map<std::string, int> reset = {{"Earring", 11}, {"Neck", 11},    {"dressup_hair", 10}, {"EyeBall", 11},
                                                  {"EyeLash", 11}, {"EyeBrow", 11}, {"EyeLiner", 11},     {"Bindi", 11},
                                                  {"EyeShadow", 0}, {"Blush", 0},   {"Lipstik", 11},      {"NoseRing", 11},
                                                  {"Tikka", 11},   {"Dress", 1}};
        for (const auto& [key, value] : reset) store.setIntegerForKey(key, look.count(key) ? look.at(key) : value);
        DressType = dressType;
        openStage(Route::Dressup, dressup_);
    }

    // Every sprite of the scene showing `picture`.
    std::vector<const eng::Sprite*> showing(const std::string& picture) const {
        std::vector<const eng::Sprite*> found;
        std::function<void(const eng::Node*)> visit = [&](const eng::Node* n) {
            if (auto* s = dynamic_cast<const eng::Sprite*>(n); s && s->getFileName() == picture) found.push_back(s);
            for (const eng::Node* c : n->getChildren()) visit(c);
        };
        visit(dressup_);
        return found;
    }
    // The one bride layer at `layer`'s place, whatever it shows.
    const eng::Sprite* layerAt(const BrideLayer& layer) const {
        std::vector<const eng::Sprite*> found;
        std::function<void(const eng::Node*)> visit = [&](const eng::Node* n) {
            auto* s = dynamic_cast<const eng::Sprite*>(n);
            if (s && s->getPosition() == layer.position && s->getLocalZOrder() == layer.z)
                found.push_back(s);
            for (const eng::Node* c : n->getChildren()) visit(c);
        };
        visit(dressup_);
        return found.size() == 1 ? found.front() : nullptr;
    }

    Dressup* dressup_ = nullptr;
};

struct LookCase {
    const char* name;
    std::map<std::string, int> look;
    int dressType;
    BrideLayer layer;
    std::string picture;
    bool visible;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class DressupSavedLook : public DressupInProcess, public ::testing::WithParamInterface<LookCase> {};

}  // namespace

TEST_P(DressupSavedLook, EachLayerShowsTheSavedValue) {
    const LookCase& c = GetParam();
    open(c.look, c.dressType);
    const eng::Sprite* layer = layerAt(c.layer);
    ASSERT_TRUE(layer) << "no single layer at its place";
    EXPECT_EQ(layer->getFileName(), c.picture);
    EXPECT_EQ(layer->isVisible(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, DressupSavedLook,
    ::testing::Values(
        LookCase{"ResetDress", {}, 1, kDress, "dressup_Type1_Dress1.png", true},
        LookCase{"SareeFour", {{"Dress", 4}}, 2, kDress, "dressup_Type2_Dress4.png", true},
        LookCase{"ResetHair", {}, 1, kFrontHair, "dressup_hair_front10.png", true},
        LookCase{"NoBackHairForStyleTen", {}, 1, kBackHair, "Mackup_Use_Hair_Back6.png", false},
        LookCase{"BackHairForStyleSix", {{"dressup_hair", 6}}, 1, kBackHair, "dressup_hair_back6.png", true},
        LookCase{"BackHairForStyleNine", {{"dressup_hair", 9}}, 1, kBackHair, "dressup_hair_back9.png", true},
        LookCase{"NoBackHairForStyleFive", {{"dressup_hair", 5}}, 1, kBackHair, "Mackup_Use_Hair_Back6.png", false},
        LookCase{"NoBlush", {}, 1, kBlush, "dressup_Blusher1.png", false},
        LookCase{"BlushThree", {{"Blush", 3}}, 1, kBlush, "dressup_Blusher3.png", true},
        LookCase{"ShadowTwo", {{"EyeShadow", 2}}, 1, kEyeShadow, "dressup_eyeshadow2.png", true},
        LookCase{"ShadowTen", {{"EyeShadow", 10}}, 1, kEyeShadow, "dressup_eyeshadow10.png", true},
        LookCase{"NoShadow", {}, 1, kEyeShadow, "dressup_eyeshadow1.png", false},
        LookCase{"LensSeven", {{"EyeBall", 7}}, 1, kEyeLens, "dressup_eyeBall7.png", true},
        LookCase{"LipsEleven", {}, 1, kLips, "dressup_lips11.png", true},
        LookCase{"LipsFour", {{"Lipstik", 4}}, 1, kLips, "dressup_lips4.png", true},
        LookCase{"LinerTwo", {{"EyeLiner", 2}}, 1, kEyeLiner, "dressup_eyeliner2.png", true},
        LookCase{"LashesNine", {{"EyeLash", 9}}, 1, kEyeLash, "dressup_eyelasshes9.png", true},
        LookCase{"BrowsThree", {{"EyeBrow", 3}}, 1, kEyeBrow, "dressup_eyebrow3.png", true},
        LookCase{"NoBindi", {}, 1, kBindiLayer, "dressup_Bindi11.png", true},
        LookCase{"BindiEight", {{"Bindi", 8}}, 1, kBindiLayer, "dressup_Bindi8.png", true},
        LookCase{"TikkaTwo", {{"Tikka", 2}}, 1, kTikkaLayer, "dressup_tika2.png", true},
        LookCase{"EarringsFive", {{"Earring", 5}}, 1, kEarringLayer, "dressup_earring5.png", true},
        LookCase{"NoseRingOne", {{"NoseRing", 1}}, 1, kNoseRingLayer, "dressup_nosering1.png", true},
        LookCase{"NecklaceTen", {{"Neck", 10}}, 1, kNecklaceLayer, "dressup_necklace10.png", true}),
    [](const auto& c) { return std::string(c.param.name); });

// Picking hairstyles 6 and 9 brings the back hair; any other style hides it again.
TEST_F(DressupInProcess, BackHairComesAndGoesWithTheHairstyle) {
    open({});
    tapAt(columnThumb(kHair));
    wait(0.1f);
    const auto pickHair = [&](int page, int slot) {
        while (currentScreen < page) {
            tapAt(kSideNext);
            wait(0.35f);
        }
        while (currentScreen > page) {
            tapAt(kSideBack);
            wait(0.35f);
        }
        tapAt(itemSlot(kHair, page, slot));
        wait(0.55f);
    };
    const struct {
        int page, slot, style;
    } picks[] = {{2, 1, 6}, {2, 0, 5}, {2, 4, 9}, {1, 4, 10}};
    for (const auto& p : picks) {
        pickHair(p.page, p.slot);
        const eng::Sprite* back = layerAt(kBackHair);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->isVisible(), hasBackHair(p.style)) << p.style;
        if (hasBackHair(p.style)) {
            EXPECT_EQ(back->getFileName(), pictureName(kBackHairPattern, p.style));
        }
        EXPECT_EQ(layerAt(kFrontHair)->getFileName(), pictureName(kCategories[kHair].layerPattern, p.style));
    }
}

namespace {

class DressupHintHand : public DressupInProcess {
protected:
    const eng::Sprite* hand() const {
        const auto found = showing("Inidication_hand.png");
        return found.size() == 1 ? found.front() : nullptr;
    }
    bool handShows() const { return hand() && hand()->getScaleX() > 0.05f; }
};

}  // namespace

// The hand points at the dresses at first, comes back at once after a category change and only
// 5.4 s after any other touch, and points lower once the last page of a category shows.
TEST_F(DressupHintHand, ComesBackByTheIdleCounterAndPointsWhereTheNextTouchGoes) {
    open({});  // built at tick 4: two ticks bring the hand, and its first press grows it
    ASSERT_TRUE(handShows());
    EXPECT_EQ(hand()->getPosition(), kHandOnDresses);

    tapAt(itemSlot(kDressSet1, 1, 0));
    EXPECT_FALSE(handShows());
    wait(5.3f);
    EXPECT_FALSE(handShows()) << "back before 5.4 s";
    wait(0.3f);
    EXPECT_TRUE(handShows());

    tapAt(columnThumb(kHair));
    wait(0.2f);
    EXPECT_TRUE(handShows()) << "not back on the tick after a category change";
    EXPECT_EQ(hand()->getPosition(), kHandOnNextArrow);

    tapAt(kSideNext);
    wait(0.35f);
    EXPECT_FALSE(handShows());
    wait(5.4f);
    EXPECT_TRUE(handShows());
    EXPECT_EQ(hand()->getPosition(), kHandOnLastPage);
}

// Once the four categories on show have all been used while the other half of the column still
// has an unused one, the idle hand points at the column's arrow that turns to it.
namespace {

// The index fingertip of "Inidication_hand.png", in the picture's own space (y up).
constexpr eng::Vec2 kFingertip{36, 147};

class DressupHintWay : public DressupHintHand, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(DressupHintWay, PointsAtTheColumnArrowTowardsAnUnusedCategory) {
    const bool upperHalf = GetParam();
    open({});
    if (upperHalf) {
        tapAt(kColumnNext);
        wait(0.6f);
    }
    const int first = upperHalf ? 5 : 1;
    for (int c = first; c < first + 4; ++c) {
        if (dressup_->selectedCategory() != c) {
            tapAt(columnThumb(c));
            wait(0.1f);
        }
        tapAt(itemSlot(c, 1, 0));
        wait(0.6f);
        ASSERT_TRUE(dressup_->isCategoryDone(c)) << "category " << c << " was not picked";
    }
    wait(6.0f);  // a pick holds the hand back 5.4 s
    ASSERT_TRUE(handShows());
    const eng::Vec2 tip = dressup_->convertToNodeSpace(hand()->convertToWorldSpace(kFingertip));
    const eng::Vec2 arrow = upperHalf ? kColumnBack : kColumnNext;
    EXPECT_LT(tip.distance(arrow), 30) << "the finger is at " << tip.x << "," << tip.y;
    EXPECT_GE(hand()->getBoundingBox().minX(), 0);
}

INSTANTIATE_TEST_SUITE_P(Halves, DressupHintWay, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "UpperHalfUsed" : "LowerHalfUsed"); });
