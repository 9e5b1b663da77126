#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "engine/draw/Image.h"

class Text;

/// `YesNo` makes yes red and no green; `NoYes` the other way round; `Notice` has only a green OK.
NAMED_ENUM(ConfirmType, YesNo, NoYes, Notice);

/// Asks a question. The back key answers no.
class UIConfirm : public UIView, public IPopup
{
public:
    /// Opens the box over a dark backdrop, with yes in red. Both texts are terms.
    static void Ask(std::string tittle, std::string description, Callback yes, Callback no = {});
    /// Tells the player something that needs no answer. The title is a term, the text final; OK and back both call
    /// `done`.
    static void Tell(std::string tittle, std::string text, Callback done);
    /// What the back key does where there is nothing to go back to.
    static void AskQuit();

    void Set(ConfirmType type, std::string tittle, std::string description, bool mask, Callback yes, Callback no);
    void OnClickYes() { Answer(callBackYes); }
    void OnClickNo() { Answer(callBackNo); }
    void Back() override { OnClickNo(); }

    void Bind(Binder& binder) override;

private:
    void Answer(Callback& callback);

    Ref<Text> txtTittle;
    Ref<Text> txtDescription;
    Ref<Node> objMask;
    Ref<Image> imgBtnYes;
    Ref<Image> imgBtnNo;
    Ref<Text> txtYes;
    Sprite spRed;
    Sprite spGreen;
    Callback callBackYes;
    Callback callBackNo;
};
