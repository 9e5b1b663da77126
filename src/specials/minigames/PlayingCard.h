#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Node.h"

class Image;

/// A card with a picture on its face.
class PlayingCard : public Component
{
public:
    /// Turn it face up, and face down.
    void Open() { Turn(true); }
    virtual void Close() { Turn(false); }
    bool IsFaceUp() const { return objOpen->IsActive(); }
    void OnClick() { onTap(); }

    /// Set by the game that it belongs to.
    Callback onTap;

    void Bind(Binder& binder) override;

protected:
    Ref<Image> imgIcon;

private:
    void Turn(bool faceUp);

    Ref<Node> objOpen;
    Ref<Node> objClose;
};
