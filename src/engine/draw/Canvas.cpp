/*
 * Keeps screen canvases fitted to the main camera's view and tells the draw list how each canvas
 * sorts. A screen canvas joins a list for the run when it is enabled, and AlignAll goes through
 * that list whenever the view may have changed. Bind must have read the mode by then, because the
 * other steps depend on it.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/markup/Binder.h"
#include "platform/PerRun.h"

namespace
{
struct ScreenCanvases : PerRun<ScreenCanvases>
{
    std::vector<Ref<Canvas>> all;
};
} // namespace

Canvas* Canvas::RootOf(const Node* node)
{
    // The type_info of a canvas exists once, beside its virtual functions in this file, so its address tells it
    // apart; comparing type_infos compares their names, a strcmp for every component on the way to the root.
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (const Component& found = *component; &typeid(found) == &typeid(Canvas))
                if (auto* canvas = static_cast<Canvas*>(component.get()); canvas->mode != Mode::Nested)
                    return canvas;
    return nullptr;
}

void Canvas::AlignAll()
{
    for (Canvas* canvas : ScreenCanvases::S()->all)
        if (canvas)
            canvas->Align();
}

void Canvas::Align()
{
    if (mode != Mode::Screen)
        return;
    Node* self = GetNode();
    const Transform outer = self->Parent() ? self->Parent()->WorldTransform() : Transform{};
    // Position and scale are set relative to the parent, so the view is first brought into the
    // parent's space. Without a parent, a view 10.8 units wide gives a scale of 10.8 / 1080 =
    // 0.01.
    const Rect view = outer.Inverse() * Camera::MainView();
    self->SetLocalPosition(view.Centre());
    self->SetScale({view.Size().x / referenceScreen.x, view.Size().y / referenceScreen.y});
}

void Canvas::OnEnable()
{
    if (mode != Mode::Screen)
        return;
    std::vector<Ref<Canvas>>& all = ScreenCanvases::S()->all;
    // Enabling again must not list the canvas twice, and entries whose canvas is gone are dropped
    // on the way.
    std::erase_if(all, [this](const Canvas* canvas) { return !canvas || canvas == this; });
    all.emplace_back(this);
    Align();
}

void Canvas::Bind(Binder& binder)
{
    BIND(mode);
    // These defaults depend on the mode and come before the fields are read, so that markup can
    // still replace them.
    overrideSorting = binder.Has("order") || mode == Mode::Screen;
    sortingOrder = mode == Mode::Screen ? screenOrder : 0;
    binder.Field("order", sortingOrder);
    BIND(overrideSorting);

    Node* self = GetNode();
    if (mode == Mode::Screen)
    {
        // Align places the node by the view's centre, which fits only with a centred pivot.
        self->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        self->SetPivot({0.5f, 0.5f});
        self->SetSizeDelta(referenceScreen);
    }
    else if (mode == Mode::World)
        self->SetScale(self->Scale() / floorPixelsPerUnit);
}

void Canvas::Describe(NodeLook& look)
{
    look.startsCanvas |= mode != Mode::Nested;
    look.startsScreen |= mode == Mode::Screen;
    // Where several components of the node give an order, the highest wins.
    if (overrideSorting)
        look.order = std::max(sortingOrder, look.order.value_or(sortingOrder));
}

REGISTER_COMPONENT(Canvas);
