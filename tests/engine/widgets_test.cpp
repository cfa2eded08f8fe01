// Menu, menu items and buttons: geometry, presses, releases on and off, and what they let through.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_image.h"
#include "engine_test_support.h"

using namespace eng;
using namespace eng::testing;

namespace {

// Drives menus and buttons with simulated fingers and compares the order of what was heard with an
// expected string. WidgetTest lays a recording layer under the widgets, so a touch they do not
// claim appears as "below:" entries in the same log. MenuTest and ButtonTest put their widget on
// that layer and log activations or phases beside them. An empty log therefore means that a widget
// took the touch and did nothing with it.
constexpr Vec2 kGearPoint{64, 977};    // an item at (-320, 465) from the menu's centre
constexpr Vec2 kCentrePoint{384, 512};  // an item at (0, 0)
// Outside both items, whose pictures are only 40 units wide and high.
constexpr Vec2 kNowhere{600, 200};

// A scene with a full-window layer below everything that hears every touch it is given.
class WidgetTest : public EngineTest {
public:
    // The pictures are registered first because the derived fixtures create widgets from these
    // names right after this call. All three are 40 x 40, so changing the picture does not change
    // the size that is hit.
    void SetUp() override {
        EngineTest::SetUp();
        addPicture("n.png", 40, 40);
        addPicture("s.png", 40, 40);
        addPicture("d.png", 40, 40);
        background = Layer::create();
        scene->addChild(background);
        recordTouches(background, "below", log);
    }
    Layer* background = nullptr;
    std::vector<std::string> log;
    Finger finger;
};

// Members are public because the setup functions of UntouchableCase reach them from outside the
// class.
class MenuTest : public WidgetTest {
public:
    void SetUp() override {
        WidgetTest::SetUp();
        gear = item("gear", 1001);
        gear->setPosition(-320, 465);
        centre = item("centre", 1002);
        menu = Menu::create({gear, centre});
        background->addChild(menu);
    }
    MenuItemImage* item(const std::string& name, int tag) {
        // The name is captured by copy since the callback outlives this call. The tag is read from
        // the sender, so the log also proves that the activated item itself was passed.
        auto* i = MenuItemImage::create("n.png", "s.png", [this, name](Node* sender) {
            log.push_back(name + ":activated:" + std::to_string(sender->getTag()));
        });
        i->setTag(tag);
        return i;
    }
    MenuItemImage* gear = nullptr;
    MenuItemImage* centre = nullptr;
    Menu* menu = nullptr;
};

TEST_F(MenuTest, ItemsArePlacedFromTheWindowCentre) {
    // The item's position is relative to its parent, so the parent does the conversion: (384 -
    // 320, 512 + 465) = (64, 977).
    const Vec2 p = gear->getParent()->convertToWorldSpace(gear->getPosition());
    EXPECT_NEAR(p.x, kGearPoint.x, 1e-3);
    EXPECT_NEAR(p.y, kGearPoint.y, 1e-3);
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
}

// A 9:16 frame is narrower than the 768 x 1024 stage, yet the same design point must still find
// the item.
TEST_F(MenuTest, GearIsHitAtItsDesignPointOnATallPhone) {
    Director::instance().setFrameSize({1080, 1920});
    finger.tap(kGearPoint);
    EXPECT_EQ(joined(log), "gear:activated:1001");
}

struct PressCase {
    const char* name;
    std::vector<Vec2> path;  // down, moves..., then release at the last point
    const char* heard;
};

class MenuPressTest : public MenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MenuPressTest, ReleaseActivatesTheItemStillUnderTheFinger) {
    const auto& path = GetParam().path;
    finger.down(path.front());
    // Starts at 1 because the first point was used for the press; a path of one point is a plain
    // tap.
    for (size_t i = 1; i < path.size(); ++i) finger.move(path[i]);
    finger.up();
    EXPECT_EQ(joined(log), GetParam().heard);
    // Checked for every path, so no selection may outlast the touch, wherever it ended.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_FALSE(gear->isSelected());
    EXPECT_FALSE(centre->isSelected());
}

// The item under the release counts, not the one pressed: sliding from the gear to the centre
// activates 1002. The claim is settled at the press, though. A touch that starts beside the items
// belongs to the layer below to its end, even when it is lifted on the gear, while one released
// off the items stays claimed and logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPressTest,
    ::testing::Values(PressCase{"tap", {kGearPoint}, "gear:activated:1001"},
                      PressCase{"slide_within_item", {kGearPoint, kGearPoint + Vec2(15, -15)}, "gear:activated:1001"},
                      PressCase{"release_off_item", {kGearPoint, kNowhere}, ""},
                      PressCase{"off_and_back_on", {kGearPoint, kNowhere, kGearPoint}, "gear:activated:1001"},
                      PressCase{"onto_another_item", {kGearPoint, kCentrePoint}, "centre:activated:1002"},
                      PressCase{"press_beside_items", {kNowhere}, "below:b,below:e"},
                      PressCase{"slide_from_beside_onto_item", {kNowhere, kGearPoint}, "below:b,below:m,below:e"}),
    [](const ::testing::TestParamInfo<PressCase>& p) { return std::string(p.param.name); });

TEST_F(MenuTest, SelectedPictureShowsWhileTheFingerIsOnTheItem) {
    EXPECT_EQ(gear->getShownImage(), gear->getNormalImage());
    finger.down(kGearPoint);
    EXPECT_EQ(menu->getSelectedItem(), gear);
    EXPECT_EQ(gear->getShownImage(), gear->getSelectedImage());
    // The shown picture is switched by visibility, so exactly one of the two may be visible.
    EXPECT_TRUE(gear->getSelectedImage()->isVisible());
    EXPECT_FALSE(gear->getNormalImage()->isVisible());
    finger.move(kNowhere);
    EXPECT_EQ(gear->getShownImage(), gear->getNormalImage());
    finger.move(kGearPoint);
    EXPECT_EQ(gear->getShownImage(), gear->getSelectedImage());
    finger.up();
    EXPECT_EQ(gear->getShownImage(), gear->getNormalImage());
}

// Each row carries its own way of making the gear untouchable, applied to the finished fixture
// just before the tap.
struct UntouchableCase {
    const char* name;
    std::function<void(MenuTest&)> setup;
};

class UntouchableItemTest : public MenuTest, public ::testing::WithParamInterface<UntouchableCase> {};

TEST_P(UntouchableItemTest, TouchPassesToWhatIsBelow) {
    GetParam().setup(*this);
    finger.tap(kGearPoint);
    EXPECT_EQ(joined(log), "below:b,below:e");
    // The menu must not keep a selection from a touch it turned down.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

// The catch-all listener below stays on the layer's own node, which hears touches even when hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, UntouchableItemTest,
    ::testing::Values(UntouchableCase{"disabled_item", [](MenuTest& f) { f.gear->setEnabled(false); }},
                      UntouchableCase{"hidden_item", [](MenuTest& f) { f.gear->setVisible(false); }},
                      UntouchableCase{"hidden_menu", [](MenuTest& f) { f.menu->setVisible(false); }},
                      UntouchableCase{"hidden_parent", [](MenuTest& f) { f.background->setVisible(false); }},
                      UntouchableCase{"disabled_menu", [](MenuTest& f) { f.menu->setEnabled(false); }}),
    [](const ::testing::TestParamInfo<UntouchableCase>& p) { return std::string(p.param.name); });

TEST_F(MenuTest, DisabledItemShowsItsDisabledPicture) {
    gear->setDisabledImage("d.png");
    gear->setEnabled(false);
    EXPECT_EQ(gear->getShownImage(), gear->getDisabledImage());
    gear->setEnabled(true);
    EXPECT_EQ(gear->getShownImage(), gear->getNormalImage());
}

TEST_F(MenuTest, CancelledTouchUnselectsWithoutActivating) {
    finger.down(kGearPoint);
    finger.cancel();
    EXPECT_FALSE(gear->isSelected());
    // Nothing from below either: the menu had claimed the touch, so its cancel stays with the
    // menu.
    EXPECT_EQ(joined(log), "");
    finger.tap(kGearPoint);  // the menu takes the next touch again
    EXPECT_EQ(joined(log), "gear:activated:1001");
}

// The second finger lands on an enabled item and still goes to the layer below, because the menu
// follows one touch at a time. Its entries come first since the gear is activated only when the
// first finger lifts.
TEST_F(MenuTest, SecondFingerIsNotClaimedWhileTheFirstIsDown) {
    Finger other(1);
    finger.down(kGearPoint);
    other.down(kCentrePoint);
    other.up();
    finger.up();
    EXPECT_EQ(joined(log), "below:b,below:e,gear:activated:1001");
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    bool died = false;
    auto* probe = DeathProbe::create(&died);
    // As a child of the menu the probe goes when the menu does, which shows that the menu was
    // really freed and not just detached.
    menu->addChild(probe);
    runFrames(1);
    // Replaces the logging callback, so the first tap leaves no entry. The menu is removed while
    // it is still handling the release, and must not touch its own state afterwards.
    gear->setCallback([this](Node*) { menu->removeFromParent(); });
    finger.tap(kGearPoint);
    EXPECT_TRUE(died);
    // The same point now reaches the layer below, as no listener of the removed menu is left to
    // claim it.
    finger.tap(kGearPoint);
    EXPECT_EQ(joined(log), "below:b,below:e");
}

// --- buttons ---------------------------------------------------------------------------------

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        button = Button::create("n.png", "s.png", "d.png");
        button->setPosition(200, 300);  // box (180, 280)..(220, 320)
        background->addChild(button);
        button->addTouchEventListener([this](Node* sender, TouchPhase phase) {
            // Indexed by the numeric value of the phase, so the names must stay in the order of
            // TouchPhase, and a new phase needs an entry here.
            static const char* names[] = {"Began", "Moved", "Ended", "Cancelled"};
            log.push_back(std::string(sender == button ? "button:" : "?:") + names[static_cast<int>(phase)]);
        });
    }
    Button* button = nullptr;
};

struct ButtonPathCase {
    const char* name;
    std::vector<Vec2> path;
    bool cancel;  // end with a cancel instead of a release
    const char* heard;
};

class ButtonPhaseTest : public ButtonTest, public ::testing::WithParamInterface<ButtonPathCase> {};

// Whatever the path, the button must end unhighlighted and back on its normal picture, also when
// it did not claim the touch.
TEST_P(ButtonPhaseTest, ReportsEveryPhaseOfAClaimedTouch) {
    const auto& c = GetParam();
    finger.down(c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i) finger.move(c.path[i]);
    c.cancel ? finger.cancel() : finger.up();
    EXPECT_EQ(joined(log), c.heard);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->getFileName(), "n.png");
}

// The edges belong to the box: (180, 320) is its corner and hits, while x = 221 is one unit past
// the right side and falls through. Moving out does not end the claim, so the move to (400, 300)
// is still reported, but a release out there comes as Cancelled instead of Ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPhaseTest,
    ::testing::Values(ButtonPathCase{"tap", {{200, 300}}, false, "button:Began,button:Ended"},
                      ButtonPathCase{"tap_on_edge", {{180, 320}}, false, "button:Began,button:Ended"},
                      ButtonPathCase{"move_inside", {{200, 300}, {210, 290}}, false,
                                     "button:Began,button:Moved,button:Ended"},
                      ButtonPathCase{"release_outside", {{200, 300}, {400, 300}}, false,
                                     "button:Began,button:Moved,button:Cancelled"},
                      ButtonPathCase{"cancelled", {{200, 300}}, true, "button:Began,button:Cancelled"},
                      ButtonPathCase{"press_outside", {{221, 300}}, false, "below:b,below:e"}),
    [](const ::testing::TestParamInfo<ButtonPathCase>& p) { return std::string(p.param.name); });

TEST_F(ButtonTest, ShowsPressedPictureOnlyWhileTheFingerIsOnIt) {
    finger.down({200, 300});
    EXPECT_EQ(button->getFileName(), "s.png");
    finger.move({400, 300});
    EXPECT_EQ(button->getFileName(), "n.png");
    // The touch stays claimed while it is outside, so coming back presses the button again without
    // a new touch.
    finger.move({200, 300});
    EXPECT_EQ(button->getFileName(), "s.png");
    finger.up();
    EXPECT_EQ(button->getFileName(), "n.png");
}

TEST_F(ButtonTest, WithoutPressedPictureKeepsTheNormalOne) {
    // Loading with the normal picture alone leaves no pressed one; the press still highlights the
    // button, only the file shown stays the same.
    button->loadTextures("n.png");
    finger.down({200, 300});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getFileName(), "n.png");
}

TEST_F(ButtonTest, DisabledOrHiddenButtonLetsTouchesThrough) {
    button->setEnabled(false);
    EXPECT_EQ(button->getFileName(), "d.png");
    finger.tap({200, 300});
    // Enabled again, so that the second tap tests the hidden parent alone. Each tap adds one
    // "below:b,below:e" pair.
    button->setEnabled(true);
    background->setVisible(false);
    finger.tap({200, 300});
    EXPECT_EQ(joined(log), "below:b,below:e,below:b,below:e");
}

TEST_F(ButtonTest, NotSwallowingLetsListenersBelowHearToo) {
    EXPECT_TRUE(button->isSwallowTouches());
    button->setSwallowTouches(false);
    finger.tap({200, 300});
    // The button hears each phase before the layer it lies on, and both follow the touch to its
    // end.
    EXPECT_EQ(joined(log), "button:Began,below:b,button:Ended,below:e");
}

// The first tap goes to the cover, which lies over the button in tree order. With a global order
// of 2000 the button comes first and swallows the second tap, so each log holds exactly one touch.
TEST_F(ButtonTest, HigherGlobalOrderWinsOverLaterSwallowingLayer) {
    std::vector<std::string> coverLog;
    Layer* cover = Layer::create();  // drawn after the button in tree order
    scene->addChild(cover);
    recordTouches(cover, "cover", coverLog, true, true);
    finger.tap({200, 300});
    button->setGlobalZOrder(2000);
    finger.tap({200, 300});
    EXPECT_EQ(joined(coverLog), "cover:b,cover:e");
    EXPECT_EQ(joined(log), "button:Began,button:Ended");
}

TEST_F(ButtonTest, ListensAgainAfterBeingRemovedWithCleanupAndReadded) {
    // Holds the button across the removal, when its parent lets go of it; the reference is given
    // back once the layer has it again.
    button->retain();
    button->removeFromParent();
    background->addChild(button);
    button->release();
    finger.tap({200, 300});
    // One Began and one Ended: the listener is back after the re-adding, and it is there only
    // once.
    EXPECT_EQ(joined(log), "button:Began,button:Ended");
}

// The assignment compiles only if create() gives a pointer that fits ui::Button, and the size is
// that of the 40 x 40 picture.
TEST_F(ButtonTest, UiNameIsTheSameWidget) {
    ui::Button* b = ui::Button::create("n.png");
    EXPECT_EQ(b->getContentSize(), Size(40, 40));
}

}  // namespace
