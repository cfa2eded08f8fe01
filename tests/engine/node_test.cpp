/*
 * Checks the geometry and ordering rules of nodes without running a frame: how children are
 * sorted, where boxes land in the parent's space, and how points convert between spaces. Nodes are
 * set up directly and their computed results compared, with a small margin where rotation or
 * scaling brings in rounding. Coordinates run upwards in y and positive rotation turns clockwise,
 * which the expected numbers depend on.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"

using namespace eng;

class NodeTest : public ::testing::Test {
protected:
    // The director outlives each test, so it is reset to keep settings such as the design
    // resolution from reaching the next one.
    void TearDown() override { Director::reset(); }
};

TEST_F(NodeTest, EqualDrawOrdersKeepArrivalOrderAndReorderMovesBehindLaterArrivals) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    root->addChild(a, 1);
    root->addChild(b, 0);
    root->addChild(c, 1);
    ASSERT_EQ(root->getChildren(), (std::vector<Node*>{b, a, c}));
    a->setLocalZOrder(1);  // same order again: a now arrived after c
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{b, c, a}));
    b->setLocalZOrder(5);
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{c, a, b}));
    root->removeChild(c);
    // None of the nodes was given a tag, so both remaining children match and the first in draw
    // order is returned.
    EXPECT_EQ(root->getChildByTag(Node::kInvalidTag), a);
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerSpriteByItsCentre) {
    // Set before the layer is created, since the layer takes its size from it.
    Director::instance().setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    Layer* layer = Layer::create();
    layer->setPosition(100, 50);
    layer->setAnchorPoint({0.5f, 0.0f});
    // The anchor does not shift a layer: if it did, x would be 100 - 384 = -284.
    EXPECT_EQ(layer->getBoundingBox(), Rect(100, 50, 768, 1024));
    Sprite* s = Sprite::createEmpty({40, 20});
    s->setPosition(10, 10);
    // The centre sits at the position: 10 - 40 / 2 = -10 and 10 - 20 / 2 = 0.
    EXPECT_EQ(s->getBoundingBox(), Rect(-10, 0, 40, 20));
}

struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

class BoundingBoxTest : public NodeTest, public ::testing::WithParamInterface<BoxCase> {};

// The anchor point stays at (200, 300) while the box scales and turns about it. Scaling 100 x 50
// by 2 and 0.5 around the centre gives 200 x 25 from (100, 287.5). A clockwise quarter turn sends
// the corner (100, 0) to (0, -100) and (0, 50) to (50, 0), hence the box 50 x 100 from (200, 200).
TEST_P(BoundingBoxTest, ContentBoxInParentSpace) {
    const BoxCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setPosition(200, 300);
    n->setAnchorPoint(c.anchor);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    const Rect r = n->getBoundingBox();
    EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-3) << c.name;
    EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-3) << c.name;
    EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3) << c.name;
    EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(BoxCase{"corner anchor", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
                      BoxCase{"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
                      BoxCase{"top-left anchor", {0, 1}, 1, 1, 0, {200, 250, 100, 50}},
                      BoxCase{"scaled about anchor", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
                      BoxCase{"mirrored scale", {0, 0}, -1, 1, 0, {100, 300, 100, 50}},
                      BoxCase{"quarter turn clockwise", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
                      BoxCase{"scale zero", {0.5f, 0.5f}, 0, 0, 0, {200, 300, 0, 0}}),
    [](const ::testing::TestParamInfo<BoxCase>& param) {
        // Spaces and hyphens are not allowed in test names, so "top-left anchor" becomes
        // "top_left_anchor".
        std::string n = param.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(NodeTest, WorldAndNodeSpaceRoundTripThroughNestedTransforms) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setRotation(30);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(5, 7);
    child->setRotation(-45);
    parent->addChild(child);
    const Vec2 world = child->convertToWorldSpace({3, 4});
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 4, 1e-3);
    // Parent origin maps to its position; a point one unit right of it turns clockwise.
    const Vec2 p = parent->convertToWorldSpace({1, 0});
    EXPECT_NEAR(p.x, 100 + 2 * std::cos(30 * M_PI / 180), 1e-3);
    // Clockwise means downwards here: scale 2 at 30 degrees gives 100 - 2 * 0.5 = 99.
    EXPECT_NEAR(p.y, 100 - 2 * std::sin(30 * M_PI / 180), 1e-3);
}

TEST_F(NodeTest, ZeroSizedRectContainsNothing) {
    // The point lies on the empty rectangle's edge. Since edges count as inside, as the last check
    // shows, zero size needs a rule of its own.
    EXPECT_FALSE(Rect(0, 0, 0, 10).containsPoint({0, 5}));
    EXPECT_FALSE(Rect(0, 0, 10, 0).containsPoint({5, 0}));
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint({10, 10}));
}

TEST_F(NodeTest, ReplacingThePictureChangesNameAndSize) {
    Sprite* s = Sprite::create("first.png");
    EXPECT_EQ(s->getFileName(), "first.png");
    Texture* t = new Texture(30, 12);
    TextureCache::instance().put("second.png", t);
    // Gives up the creator's reference; the cache's own keeps the texture for the lookup by name.
    t->release();
    s->setTexture("second.png");
    EXPECT_EQ(s->getFileName(), "second.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 12));
    // The cache is cleared here because this fixture's teardown resets only the director.
    TextureCache::instance().clear();
}
