/*
 * Draws one friend's record and handles the three buttons of the detail screen. ShowFriendInfo
 * does more than draw: it also stores the player id in the friend helper and the mail helper. The
 * buttons keep no record of their own, so ShowFriendInfo has to run before they are used; the mail
 * button passes on only the name on display, and the remove button passes no id at all.
 */
#include "UI/social/FriendInfoUI.h"

#include "UI/framework/UIToolHelper.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/social/DeleteFriend.h"
#include "UI/social/MailSendUI.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "social/MailHelper.h"
#include "tables/CardParam.h"

namespace
{
// The two card arrays run in parallel: entry i of both belongs to line-up card i.
const int TAG_CARD_PANEL[CFriendInfoUI::CARD_COUNT] = {4169, 4428, 4429, 4430, 4431};
const int TAG_CARD_LEVEL[CFriendInfoUI::CARD_COUNT] = {4845, 4843, 4841, 4839, 4837};
// Entry i of both rate arrays belongs to question class i + 1, so the order of the tags decides
// which bar shows which class.
const int TAG_RATE_BAR[CFriendInfoUI::CLASS_COUNT] = {6965, 6967, 6979, 6973, 6970, 6976, 6982, 6985};
const int TAG_RATE_TEXT[CFriendInfoUI::CLASS_COUNT] = {6814, 6966, 6978, 6972, 6969, 6975, 6981, 6984};
const int TEXT_REMOVE_FRIEND = 162;
} // namespace

bool CFriendInfoUI::DoDataExchange()
{
    BindCtrl(m_pName, 4170);
    BindCtrl(m_pLevel, 4171);
    BindCtrl(m_pSignature, 4174);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        BindCtrl(m_pCardPanel[i], TAG_CARD_PANEL[i]);
        // The level text is looked up inside its card panel, so the panel has to be bound first.
        BindCtrl(m_pCardLevel[i], m_pCardPanel[i], TAG_CARD_LEVEL[i]);
    }
    for (int i = 0; i < CLASS_COUNT; ++i)
    {
        BindCtrl(m_pRateBar[i], TAG_RATE_BAR[i]);
        BindCtrl(m_pRateText[i], TAG_RATE_TEXT[i]);
    }
    BindCtrl(m_pSendMail, 4253);
    BindCtrl(m_pRemove, 4254);
    BindCtrl(m_pBack, 4426);
    return true;
}

bool CFriendInfoUI::DoEventAdd()
{
    return AddTouchEvents<CFriendInfoUI>({{m_pSendMail, &CFriendInfoUI::OnSendMail},
                                          {m_pRemove, &CFriendInfoUI::OnRemove},
                                          {m_pBack, &CFriendInfoUI::OnBack}});
}

void CFriendInfoUI::ShowFriendInfo(const CFriendInfo& info)
{
    if (CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr)
        pFriends->SetFriendInfoDBId(info.GetPlayerId());
    // The receiver is set here because OnSendMail hands the mail screen a name but no player id.
    if (CMailHelper* pMail = Logic() != nullptr ? Logic()->GetMailHelper() : nullptr)
        pMail->SetMailReceiverId(info.GetPlayerId());
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        // Hidden first, so that a slot without a valid card does not keep the level of the friend
        // shown before.
        CUIToolHelper::ShowCtrl(m_pCardLevel[i], false);
        if (FindRecord<CCardParam>(TABLE_CARD, info.GetCardId(i)) == nullptr)
            continue;
        CUIToolHelper::SetCtrlText(m_pCardLevel[i], "Lv." + std::to_string(info.GetCardLevel(i)));
        CUIToolHelper::ShowCtrl(m_pCardLevel[i], true);
    }
    CUIToolHelper::SetCtrlText(m_pLevel, std::to_string(info.GetLevel()));
    CUIToolHelper::SetCtrlText(m_pName, info.GetName());
    CUIToolHelper::SetCtrlText(m_pSignature, info.GetSignature());
    for (int i = 0; i < CLASS_COUNT; ++i)
    {
        // Classes count from 1 while the arrays count from 0: bar 0 shows class 1 and bar 7 shows
        // class 8.
        const int nRate = info.GetCorrectRateByType(i + 1);
        if (m_pRateBar[i] != nullptr)
            m_pRateBar[i]->setPercent(static_cast<float>(nRate));
        // The doubled percent sign prints a single one, so a rate of 75 reads "75%".
        CUIToolHelper::SetCtrlText(m_pRateText[i], CTextFormat::Format("%d%%", {nRate}));
    }
}

void CFriendInfoUI::OnSendMail(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    Screens()->ShowPanel(EUIType_MailSendUI);
    CMailSendUI* pMail = Screens()->FindUI<CMailSendUI>(EUIType_MailSendUI);
    if (pMail == nullptr)
        return;
    // The name is read back from the label, since this screen keeps no pointer to the record it
    // drew.
    pMail->SetSendMailPlayerName(m_pName != nullptr ? m_pName->getString() : "");
    pMail->SetMailContent("");
    pMail->SetMailContentCanWrite(true);
    pMail->ShowControlByType(0, false);
    pMail->SetSendMailPlayerShow(false);
}

void CFriendInfoUI::OnRemove(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Logic() == nullptr || Logic()->GetMsgYesNoHelper() == nullptr)
        return;
    // The touch removes nobody by itself; it only builds the prompt and hands it to the yes/no
    // helper.
    CDeleteFriend* pPrompt = CDeleteFriend::Create("");
    pPrompt->PromptParam(TEXT_REMOVE_FRIEND);
    Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
}

void CFriendInfoUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    Screens()->ShowPanel(EUIType_FriendListUI);
    // Going back asks for page 1 of the friends again, whichever page was open before.
    if (CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr)
        pFriends->RefreshFriendListData(1, Friend_List_Type_Friend);
}
