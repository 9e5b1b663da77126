/*
 * Shows a question or a notice and runs the callback that belongs to the answer. `Ask` and `Tell`
 * have the host show the box and fill it through `Set`; a button or the back key then ends in
 * `Answer`, which hides the box before it calls back.
 */
#include "core/widgets/UIConfirm.h"

#include "core/screens/GameScene.h"
#include "engine/draw/Text.h"
#include "engine/Engine.h"
#include "engine/markup/Binder.h"

void UIConfirm::Ask(std::string tittle, std::string description, Callback yes, Callback no)
{
    if (UIConfirm* box = Host()->Show<UIConfirm>())
        box->Set(ConfirmType::YesNo, std::move(tittle), std::move(description), true, std::move(yes), std::move(no));
}

void UIConfirm::Tell(std::string tittle, std::string text, Callback done)
{
    if (UIConfirm* box = Host()->Show<UIConfirm>())
    {
        // `Set` takes the description as a term, so it gets none and the final text is written
        // afterwards. `done` goes in twice because the back key answers no even while that button
        // is hidden.
        box->Set(ConfirmType::Notice, std::move(tittle), "", true, done, done);
        box->txtDescription->SetText(std::move(text));
    }
}

void UIConfirm::AskQuit()
{
    Ask("Title Confirm Quit Game", "Des Confirm Quit Game", [] { Engine::S()->Quit(); });
}

void UIConfirm::Set(ConfirmType type, std::string tittle, std::string description, bool mask, Callback yes, Callback no)
{
    callBackYes = std::move(yes);
    callBackNo = std::move(no);
    txtTittle->SetTerm(std::move(tittle));
    txtDescription->SetTerm(std::move(description));
    objMask->SetActive(mask);
    imgBtnYes->sprite = type == ConfirmType::YesNo ? spRed : spGreen;
    imgBtnNo->sprite = type == ConfirmType::YesNo ? spGreen : spRed;
    // Written for each type, so that a question asked after a notice gets its second button back.
    imgBtnNo->GetNode()->SetActive(type != ConfirmType::Notice);
    txtYes->SetTerm(type == ConfirmType::Notice ? "OK" : "Yes");
}

// Takes the member by reference in order to empty it, so the same answer cannot run twice.
void UIConfirm::Answer(Callback& callback)
{
    // Hidden before the callback runs, or a box that the callback opens would be closed again.
    Hide();
    // Taken out first: the answer may well ask the next question.
    std::exchange(callback, nullptr)();
}

void UIConfirm::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTittle);
    BIND(txtDescription);
    BIND(objMask);
    BIND(imgBtnYes);
    BIND(imgBtnNo);
    BIND(txtYes);
    BIND_REQUIRED(spRed);
    BIND_REQUIRED(spGreen);
    BIND_ACTION(OnClickYes);
    BIND_ACTION(OnClickNo);
}

REGISTER_COMPONENT(UIConfirm);
