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

    const std::pair<std::function<void()>, std::function<void()>> changes[] = {
        {[&] { box->GetNode()->SetAnchoredPosition({10, 0}); }, [&] { box->GetNode()->SetAnchoredPosition({}); }},
        {[&] { group->SetScale({2, 2}); }, [&] { group->SetScale({1, 1}); }},
        {[&] { box->GetNode()->SetSize({100, 100}); }, [&] { box->GetNode()->SetSize({200, 100}); }},
        {[&] { box->fillAmount = 0.5f; }, [&] { box->fillAmount = 1; }},
        {[&] { std::swap(box->color.r, box->color.b); }, [&] { std::swap(box->color.r, box->color.b); }},
        {[&] { box->flash.a = 0.5f; }, [&] { box->flash.a = 0; }},
        {[&] { tiles->artScale = 2; }, [&] { tiles->artScale = 1; }},
        {[&] { tiles->sprite = Sprite::Find("Currency/Rookie"); }, [&] { tiles->sprite = Sprite::Find("Currency/Diamond"); }},
        {[&] { label->SetText("Stew"); }, [&] { label->SetText("Soup"); }},
        {[&] { label->outline = 3; }, [&] { label->outline = 0; }},
        {[&] { label->shadow = 2; }, [&] { label->shadow = 0; }},
        {[&] { label->fontSize *= 2; }, [&] { label->fontSize /= 2; }},
    };
    for (size_t i = 0; i < std::size(changes); ++i)
    {
        changes[i].first();
        EXPECT_NE(Dump(painter.PaintScene()), still) << "change " << i;
        changes[i].second();
        EXPECT_EQ(Dump(painter.PaintScene()), still) << "change " << i;
    }
}
