/*
 * Takes a typed gift code, checks nothing but its length, and either sends it or shows a refusal
 * prompt. Both outcomes end by hiding the screen, so another try means opening it again.
 */
#include "UI/shop/GiftExchangeUI.h"

#include <string>

#include "engine/Button.h"
#include "engine/TextField.h"

#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "quiz/QuestionSend.h"

namespace
{
const int TAG_CODE = 122;
const int TAG_CONFIRM = 30;
const int TAG_CANCEL = 31;
const int TEXT_CODE_REFUSED = 400;
const size_t CODE_MAX_BYTES = 8;
} // namespace

bool CGiftExchangeUI::DoDataExchange()
{
    BindCtrl(m_pCodeField, TAG_CODE);
    BindCtrl(m_pConfirmBtn, TAG_CONFIRM);
    BindCtrl(m_pCancelBtn, TAG_CANCEL);
    return true;
}

bool CGiftExchangeUI::DoEventAdd()
{
    return AddTouchEvents<CGiftExchangeUI>({{m_pConfirmBtn, &CGiftExchangeUI::OnConfirmTouched},
                                            {m_pCancelBtn, &CGiftExchangeUI::OnCancelTouched}});
}

void CGiftExchangeUI::OnConfirmTouched(engine::Ref*, engine::TouchEventType eType)
{
    if (eType != engine::TOUCH_EVENT_BEGAN || m_pCodeField == nullptr)
        return;
    // Detaches the field from the keyboard before the exchange hides the screen it belongs to.
    m_pCodeField->detachWithIME();
    Exchange(m_pCodeField->getStringValue());
}

void CGiftExchangeUI::OnCancelTouched(engine::Ref*, engine::TouchEventType eType)
{
    if (eType == engine::TOUCH_EVENT_BEGAN)
        HidePanelDirect(EUIType_GiftExchangeUI);
}

void CGiftExchangeUI::Exchange(const std::string& strCode)
{
    CGameNetMgr* pNet = GameNet();
    // The limit counts bytes, not characters: eight ASCII letters pass, while three Chinese
    // characters in UTF-8 take nine bytes and are refused. The refusal prompt also appears when
    // the network manager or its question sender is missing, even for a code of valid length.
    if (!strCode.empty() && strCode.size() <= CODE_MAX_BYTES && pNet != nullptr &&
        pNet->GetQuestionSend() != nullptr)
    {
        pNet->GetQuestionSend()->SendGiftExchange(strCode);
    }
    else if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
    {
        CConfirPrompt* pPrompt = CConfirPrompt::Create(std::string());
        pPrompt->PromptParam(TEXT_CODE_REFUSED);
        Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
    }
    HidePanelDirect(EUIType_GiftExchangeUI);
}
