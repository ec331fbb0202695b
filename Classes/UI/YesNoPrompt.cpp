/*
 * Fills the message box's prompts with text and carries out what their confirm buttons stand for.
 * A prompt is created, its text is written into one static buffer shared by all prompts, and it is
 * then handed to the message box helper. A click later runs its handler, which fetches the
 * managers it needs at that moment and gives up quietly when a required one is missing. Handlers
 * that find too few runes can put up the recharge prompt in place of their own.
 */
#include "YesNoPrompt.h"

#include "engine/Director.h"

#include "AnswerTalent.h"
#include "AnswerUI.h"
#include "BattleMgr.h"
#include "BattleSend.h"
#include "CardSend.h"
#include "FriendHelper.h"
#include "FriendSend.h"
#include "CommondSend.h"
#include "GameLogicMgr.h"
#include "GoldConsumeParam.h"
#include "MsgYesNoHelper.h"
#include "GameNetMgr.h"
#include "HelloWorld.h"
#include "InputQuestionUI.h"
#include "MsgCenterMgr.h"
#include "Platform.h"
#include "PromptHelper.h"
#include "PvpSend.h"
#include "Player.h"
#include "QuestionData.h"
#include "QuestionSend.h"
#include "SceneMgr.h"
#include "ServerErrorText.h"
#include "ShopHelper.h"
#include "ShopSend.h"
#include "SignInSend.h"
#include "TableDataMgr.h"
#include "TextConfig.h"
#include "UIManager.h"
#include "UpdateResources.h"
#include "UpdateSdk.h"

// One buffer for all prompts: writing the text of a new prompt replaces that of the one before.
std::string CYesNoPrompt::s_strInfoBuff;

namespace
{
// Screens that lead to a purchase and give way to the recharge screen.
const EUIType RECHARGE_HIDDEN_UI[] = {static_cast<EUIType>(37), static_cast<EUIType>(123),
                                      static_cast<EUIType>(114), static_cast<EUIType>(156)};
const EUIType RECHARGE_UI = static_cast<EUIType>(69);
// The fight, creation and arena screens that a return to the login closes.
const EUIType BACK_TO_LOGIN_HIDDEN_UI[] = {
    static_cast<EUIType>(52), static_cast<EUIType>(3),   static_cast<EUIType>(2),
    static_cast<EUIType>(6),  static_cast<EUIType>(5),   static_cast<EUIType>(90),
    static_cast<EUIType>(105), static_cast<EUIType>(110), static_cast<EUIType>(78)};
const int TEXT_RUNE_SHORT = 94;
// Answer-talent rows whose effect combination marks the tools' result.
const int TALENT_REMOVE_TWO_WRONG = 20;
const int TALENT_SHOW_RIGHT = 21;

// Puts up the recharge prompt in place of the running one, which touches nothing of itself
// afterwards.
void ShowRechargePrompt()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Checked before Create, so that no prompt is made that could not be handed over.
    if (pLogic == nullptr || pLogic->GetMsgYesNoHelper() == nullptr)
        return;
    CRechargePrompt* pRecharge = CRechargePrompt::Create(std::string());
    pRecharge->PromptParam(TEXT_RUNE_SHORT);
    pLogic->GetMsgYesNoHelper()->PromptInfo(pRecharge);
}

int TalentEffect(int nTalentId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CAnswerTalent* pTalent =
        pTables != nullptr ? pTables->GetData<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalentId) : nullptr;
    // 0 stands for a missing table or row, and the callers pass it on as the effect.
    return pTalent != nullptr ? pTalent->GetEffect() : 0;
}
} // namespace

void CYesNoPrompt::PromptParam(int nTextId, const CFormatArgs& vecArgs)
{
    // The type is set even when the text row is missing; in that case the shared buffer keeps its
    // former content.
    m_nType = nTextId;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CTextConfig* pText = pTables != nullptr ? pTables->GetData<CTextConfig>(TABLE_TEXT_CONFIG, nTextId) : nullptr;
    if (pText == nullptr)
        return;
    FormatContent(pText->GetText(), vecArgs);
}

void CYesNoPrompt::PromptTips(int nTextId, const std::string& strText)
{
    m_nType = nTextId;
    SetContent(strText);
}

void CYesNoPrompt::FormatContent(const std::string& strFormat, const CFormatArgs& vecArgs)
{
    s_strInfoBuff = CTextFormat::Format(strFormat, vecArgs, INFO_BUFF_SIZE - 1);
}

void CYesNoPrompt::SetContent(const std::string& strText)
{
    // Takes finished text without any formatting, then cuts it to the same limit that
    // FormatContent passes on.
    s_strInfoBuff = strText;
    CTextFormat::CutUtf8(s_strInfoBuff, INFO_BUFF_SIZE - 1);
}

CConfirPrompt* CConfirPrompt::Create(const std::string& strTitle, int nTextId)
{
    CConfirPrompt* pPrompt = Create(strTitle);
    // The text is written here, so a caller gets a prompt that is ready to be shown.
    pPrompt->PromptParam(nTextId);
    return pPrompt;
}

void CRechargePrompt::OnClickConfirBtn()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pUI == nullptr)
        return;
    // The purchase screens are hidden first, then the recharge screen is made the current one.
    for (EUIType eType : RECHARGE_HIDDEN_UI)
        pUI->HidePanelDirect(eType);
    pUI->ShowPanel(RECHARGE_UI);
}

CTipsPrompt* CTipsPrompt::Create(int nTextId, const std::string& strText)
{
    CTipsPrompt* pPrompt = Create(std::string());
    pPrompt->PromptTips(nTextId, strText);
    return pPrompt;
}

void CServerErrorPrompt::PromptParam(int nErrorId, const CFormatArgs& vecArgs)
{
    // Reads the server error table instead of the text table and, unlike the base version, leaves
    // m_nType untouched.
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CServerErrorText* pText =
        pTables != nullptr ? pTables->GetData<CServerErrorText>(TABLE_SERVER_ERROR, nErrorId) : nullptr;
    if (pText == nullptr)
        return;
    FormatContent(pText->GetText(), vecArgs);
}

void CCloseGame::OnClickConfirBtn()
{
    // Shutdown order: the director ends first, then the game logic, tables, player, screens and
    // scenes are stopped, and the exit call comes last. Each manager is tested by itself, so
    // closing also works when some of them were never created.
    if (engine::Director::peekInstance() != nullptr)
        engine::Director::getInstance()->end();
    if (CGameLogicMgr::m_pInstance != nullptr)
        CGameLogicMgr::m_pInstance->Stop();
    if (CTableDataMgr::m_pInstance != nullptr)
        CTableDataMgr::m_pInstance->Stop();
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->Stop();
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->Stop();
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->Stop();
    HelloWorld::ExitGame(0);
}

void CUpdateGameSdk::OnClickConfirBtn()
{
    CUpdateSdk::GetInstance()->DownSdkUrl();
}

void CUpdateRetryPrompt::OnClickConfirBtn()
{
    if (CUpdateResources* pUpdate = CUpdateResources::GetInstance())
        pUpdate->RetryDownload();
}

void CBackToLogin::OnClickConfirBtn()
{
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        // The screens are hidden before the player's data goes back to the login state, while the
        // manager step is skipped if there is none.
        for (EUIType eType : BACK_TO_LOGIN_HIDDEN_UI)
            pUI->HidePanelDirect(eType);
    }
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->BackToLogin();
}

void CBackLogin::OnClickConfirBtn()
{
    CPlatform* pPlatform = CPlatform::GetInstance();
    // Without a platform the strategy is 0, which takes the default branch; the cases that use
    // pPlatform are therefore reached only when it is not null.
    const int nStrategy = pPlatform != nullptr ? pPlatform->GetLoginStrategy() : 0;
    switch (nStrategy)
    {
    case 4:
    case 5:
    case 6:
    case 8:
        // For strategies 4, 5, 6 and 8 this call is all that happens here; the player's
        // BackToLogin is not called.
        pPlatform->DeleteGame();
        return;
    case 7:
        // Strategy 7 does both: the platform call, then the player's return to the login below.
        pPlatform->DeleteGame();
        break;
    default:
        break;
    }
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->BackToLogin();
}

void CPVPBuyNumberConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendAddVipPVPBuyNum();
}

void CPVPClearTimeConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendClearPVPCD();
}

void CCardCostConfirm::OnClickConfirBtn()
{
    // Shared gate of the card prompts: an exact amount is enough. Held 100 against a cost of 100
    // sends the request, 99 shows the gold tip instead. The derived classes supply just the
    // request in SendRequest.
    if (m_nHeld < m_nCost)
    {
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
            pLogic->GetPromptHelper()->PromptInfo(EPrompt_GoldShort);
        return;
    }
    SendRequest();
}

void CBlendChipConfirm::SendRequest()
{
    CCardSend::SendCallCard(m_nCardId);
}

void CCardStarAddConfirm::SendRequest()
{
    CCardSend::SendCardStarAdd(m_nCardId);
}

void CCardAdvance::SendRequest()
{
    CCardSend::SendCardAdvance(m_nCardId);
}

void CDeleteFriend::OnClickConfirBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    CFriendHelper* pFriends = pLogic != nullptr ? pLogic->GetFriendHelper() : nullptr;
    if (pFriends == nullptr || pNet == nullptr || pNet->GetFriendSend() == nullptr)
        return;
    // Read once, so that the request and the remembered application carry the same player id.
    const uint64_t uPlayerId = pFriends->GetFriendInfoDBId();
    pNet->GetFriendSend()->SendRemoveFriend(uPlayerId);
    pFriends->SetDeleteFriendApplyDBId(uPlayerId);
}

void CFubenBaseNeedSwordConfirm::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetFriendSend() != nullptr)
        pNet->GetFriendSend()->SendFriendHelpFight();
}

void CResetFubenTimesPrompt::OnClickConfirBtn()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr)
        return;
    // The price row is the number of resets already bought plus one: after 2 purchases row 3 is
    // read. A count beyond the table's last row finds no price, and nothing is sent.
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const CGoldConsumeParam* pPrice =
        pTables->GetData<CGoldConsumeParam>(TABLE_GOLD_CONSUME, pData->GetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY) + 1);
    if (pPrice == nullptr)
        return;
    // An exact amount passes: at a price of 50, 50 runes send the reset and 49 lead to the
    // recharge prompt.
    if (pData->GetRune() < pPrice->GetResetPrice())
    {
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic == nullptr || pLogic->GetMsgYesNoHelper() == nullptr)
            return;
        ShowRechargePrompt();
        return;
    }
    CCommondSend::ResetFubenTimes();
}

void CInputQuestionSendOKPrompt::OnClickConfirBtn()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    // Null when the input screen does not exist; there is then no input to reset.
    CInputQuestionUI* pInput = pUI != nullptr ? pUI->FindUI<CInputQuestionUI>(EUIType_InputQuestionUI) : nullptr;
    if (pInput == nullptr)
        return;
    pInput->ClearInputData();
    pInput->SetQuestionNameInput();
}

void CSignInPatchConfirm::OnClickConfirBtn()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    // A short rune puts up the recharge prompt in place of this one.
    if (pPlayer->GetSignInMgr()->Patch() == CSignInMgr::RESULT_OK)
        CSignInSend::Patch();
}

void CReflushShopPrompt::OnClickConfirBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr)
        return;
    CShopHelper* pShop = pLogic->GetShopHelper();
    // The currency and cost were stored with the prompt, but the player's money is checked at the
    // click. A missing shop helper is treated like too little money.
    if (pShop != nullptr && pShop->CheckMoney(m_eCurrency, m_nCost))
    {
        if (CMsgCenterMgr* pMsgCenter = pLogic->GetMsgCenterMgr())
        {
            // Listeners get this message before the request for new goods is sent.
            CMsgParam param;
            param.SetBool(false);
            pMsgCenter->DispatchMsg("Shop_SetCalcFlushTime", param);
        }
        CShopSend::RequestFlushGood(true, m_eShopType);
        return;
    }
    // Too few runes lead to the recharge prompt; a shortage of another currency just closes the
    // message box.
    if (m_eCurrency == CURRENCY_RUNE)
    {
        ShowRechargePrompt();
        return;
    }
    if (pLogic->GetMsgYesNoHelper() != nullptr)
        pLogic->GetMsgYesNoHelper()->CloseMsgYesNoUI();
}

void CQuestion_DeleteQuestionPrompt::OnClickConfirBtn()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pPlayer == nullptr || pNet == nullptr || pNet->GetQuestionSend() == nullptr)
        return;
    // Looks the question up by id at the click rather than holding a pointer, so one that has gone
    // meanwhile sends nothing.
    CQuestionDataMgr* pMine = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    CQuestionData* pData = pMine != nullptr ? pMine->GetQuestionDataFromQuestionID(m_nQuestionId) : nullptr;
    if (pData != nullptr)
        pNet->GetQuestionSend()->SendDeleteQuestion(pData);
}

void CUseATItemPrompt::OnClickConfirBtn()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CAnswerUI* pAnswer = pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr;
    if (pAnswer == nullptr)
        return;
    // The tool panel is hidden before the effect starts, whichever tool was chosen.
    pAnswer->GetAnswerTalentItemUI()->SetVisible(false);
    // Stays 0 for an unknown tool type, so the two bookings below then change nothing.
    int nCost = 0;
    switch (pAnswer->GetATItemType())
    {
    case EATConsItemType_ShowRight:
        pAnswer->ShowRightResultEffect(TalentEffect(TALENT_SHOW_RIGHT));
        nCost = SHOW_RIGHT_COST;
        break;
    case EATConsItemType_RemoveTwoWrong:
        pAnswer->RemoveTwoWrongResult(TalentEffect(TALENT_REMOVE_TWO_WRONG));
        nCost = REMOVE_TWO_WRONG_COST;
        break;
    default:
        break;
    }
    if (CPlayer::m_pInstance == nullptr)
        return;
    CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    // The same cost is booked twice: added to the runes spent on tools and taken from the runes
    // held. A cost of 10 gives +10 and -10. Without a player the effect has still played, but
    // nothing is booked.
    pData->AddSlot(CDynamicData::SLOT_TOOL_RUNE, nCost);
    pData->AddSlot(CDynamicData::SLOT_RUNE, -nCost);
}

void CExitFightPrompt::OnClickConfirBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleMgr* pBattle = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    // Permission is asked at the click, as the fight may have moved on since the prompt was shown.
    if (pBattle != nullptr && pBattle->GetCanForceExit())
        pBattle->ForceExitFight();
}

void CRelivePropmpt::Show(int nCost, int nRune)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CMsgYesNoHelper* pHelper = pLogic != nullptr ? pLogic->GetMsgYesNoHelper() : nullptr;
    if (pHelper == nullptr)
        return;
    // Decides both the text and the button: a cost of 50 with 20 runes shows TEXT_RELIVE_SHORT and
    // a disabled confirm button, while 50 runes show TEXT_RELIVE with it enabled. Both texts get
    // the cost first and the runes second.
    const bool bEnough = nRune >= nCost;
    CRelivePropmpt* pPrompt = Create(std::string());
    pPrompt->PromptParam(bEnough ? TEXT_RELIVE : TEXT_RELIVE_SHORT, CFormatArgs{nCost, nRune});
    pHelper->PromptInfo(pPrompt);
    // Set on every showing, also to true, because the button belongs to the shared helper and
    // could still be disabled from an earlier offer.
    pHelper->SetConfirmBtnEnable(bEnough);
}

void CRelivePropmpt::OnClickConfirBtn()
{
    CBattleSend::SendRelive();
}

void CRelivePropmpt::OnClickCancleBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Declining the revive is what settles the fight as lost, so cancel has to reach the battle
    // manager and not merely close the box.
    if (pLogic != nullptr && pLogic->GetBattleMgr() != nullptr)
        pLogic->GetBattleMgr()->BattleFailedProc();
}
