#include "engine/ui/PopIn.h"

#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"
#include "engine/time/Tween.h"

void PopIn::Bind(Binder& binder)
{
    BIND(from);
    BIND(seconds);
}

void PopIn::OnWake()
{
    fullScale = GetNode()->Scale();
}

void PopIn::OnEnable()
{
    // It shrinks only with the first update, so code that shows it can still read the final places.
    elapsed = 0;
    growth = 1;
    GetNode()->SetScale(fullScale);
}

void PopIn::OnUpdate()
{
    if (elapsed >= seconds)
        return;
    elapsed += GameTime::RealDelta();
    growth = elapsed < seconds ? Lerp(from, 1.0f, ApplyEase(Ease::OutBack, elapsed / seconds)) : 1;
    GetNode()->SetScale(fullScale * growth);
}

REGISTER_COMPONENT(PopIn);
