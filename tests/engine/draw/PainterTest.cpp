#include "engine/draw/Painter.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "support/EngineTest.h"

#include <functional>

namespace
{
/// Every number of a mesh, so that two can be told apart.
std::string Dump(const Mesh& mesh)
{
    std::string all;
    for (const Mesh::Vertex& vertex : mesh.vertices)
        all += fmt::format("{} {} {} {}\n", vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y);
    for (const Mesh::Patch& patch : mesh.patches)
        all += fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", fmt::ptr(patch.picture), patch.scale, patch.color.r,
                           patch.color.g, patch.color.b, patch.color.a, patch.silhouette, patch.firstVertex,
                           patch.vertexCount, patch.piece, fmt::ptr(patch.whole));
    return all;
}
} // namespace

class PainterTest : public EngineTest
{
};

// A graphic that stands still puts in again what it drew the frame before, so each change to it, its node, a node
// above it or the camera must show at once, and undoing it must give the old picture.
TEST_F(PainterTest, WhatStandsStillIsDrawnAsBeforeAndEveryChangeShowsAtOnce)
{
    Node* root = Build(R"(<Canvas mode="Screen"><Node id="group">
      <Image id="box" size="200,100" color="#48c"/>
      <Image id="tiles" size="300,100" pos="0,-200" sprite="Currency/Diamond" mode="Tiled"/>
      <Text id="label" pos="0,200" size="300,80" text="Soup"/>
    </Node></Canvas>)");
    Node* group = root->Find("group");
    auto* box = root->Find("box")->Get<Image>();
    auto* tiles = root->Find("tiles")->Get<Image>();
    auto* label = root->Find("label")->Get<Text>();
    Painter painter;
    const std::string still = Dump(painter.PaintScene());
    ASSERT_NE(still, "");
    EXPECT_EQ(Dump(painter.PaintScene()), still);

    Node* place = box->GetNode();
    const Sprite diamond = tiles->sprite;
    const Color blue = box->color;
    const Vec2 home = place->AnchoredPosition();
    const Vec2 size = place->Size();
    // Each makes a change when on, and takes it back when off.
    const std::function<void(bool)> changes[] = {
        [&](bool on) { place->SetAnchoredPosition(on ? home.WithX(10) : home); },
        [&](bool on) { group->SetScale(group->Scale() * (on ? 2.0f : 0.5f)); },
        [&](bool on) { place->SetSize(on ? size.WithX(100) : size); },
        [&](bool on) { box->fillAmount = on ? 0.5f : 1; },
        [&](bool on) { box->color = on ? blue.WithAlpha(0.5f) : blue; },
        [&](bool on) { box->flash.a = on ? 0.5f : 0; },
        [&](bool on) { tiles->artScale = on ? 2 : 1; },
        [&](bool on) { tiles->sprite = on ? Sprite::Find("Currency/Rookie") : diamond; },
        [&](bool on) { label->SetText(on ? "Stew" : "Soup"); },
        [&](bool on) { label->outline = on ? 3 : 0; },
        [&](bool on) { label->shadow = on ? 2 : 0; },
        [&](bool on) { label->fontSize = on ? 60 : 40; },
    };
    for (size_t i = 0; i < std::size(changes); ++i)
    {
        changes[i](true);
        EXPECT_NE(Dump(painter.PaintScene()), still) << "change " << i;
        changes[i](false);
        EXPECT_EQ(Dump(painter.PaintScene()), still) << "change " << i;
    }
}
