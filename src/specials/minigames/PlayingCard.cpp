/*
 * Shows a card from one side at a time by switching its open and closed nodes in opposition.
 */
#include "specials/minigames/PlayingCard.h"

#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"

void PlayingCard::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND(objOpen);
    BIND(objClose);
    BIND_ACTION(OnClick);
}

void PlayingCard::Turn(bool faceUp)
{
    objOpen->SetActive(faceUp);
    objClose->SetActive(!faceUp);
}
