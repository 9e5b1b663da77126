#pragma once

#include "engine/scene/Node.h"

/// Brings out the bin for as long as a worker is dragged.
class RecycleBin : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    Ref<Node> content;
};
