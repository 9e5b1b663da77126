/*
 * Picks a star's picture: milestone stars are lit in the colour of their row, card stars use a
 * special picture.
 */
#include "progression/stations/UIStar.h"

#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"

void UIStar::Set(bool active)
{
    // With three colours, group 4 wraps round to index 1.
    img->sprite = active ? spActives[milestone % spActives.size()] : spUnActive.front();
}

void UIStar::SetStarSpecial(bool active)
{
    img->sprite = active ? spSpecial : spUnActive.back();
}

void UIStar::Bind(Binder& binder)
{
    BIND_REQUIRED(spActives);
    BIND_REQUIRED(spUnActive);
    BIND_REQUIRED(spSpecial);
    BIND(img);
}

REGISTER_COMPONENT(UIStar);
