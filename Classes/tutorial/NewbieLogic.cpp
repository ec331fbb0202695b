/*
 * Shows one tutorial step at a time and carries it from entry to completion. Newbie_Enter selects
 * a table row, which highlights a control, types out a story line or does both; a click, a user
 * action or a server reply can then lead to Newbie_Complete, which hides the screens, records the
 * step and tells the scripts. The handlers share m_nShowNewbie, the current step, while m_strPlot,
 * m_nPlotShown and m_fUnitTime drive the typing through a chain of waits. Init has to run first,
 * because it fills the maps and subscribes the handlers.
 */
#include "tutorial/NewbieLogic.h"

#include "Support/Utility.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WaitEffect.h"
#include "core/MsgCenterMgr.h"
#include "core/SoundHelper.h"
#include "engine/Label.h"
#include "engine/Widget.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/NewbieInfo.h"
#include "tables/Plot.h"
#include "tutorial/ContionCheckPoint.h"
#include "tutorial/ContionLevel.h"
#include "tutorial/ContionMsgBack.h"
#include "tutorial/ContionPanelClose.h"
#include "tutorial/ContionPanelData.h"
#include "tutorial/ContionPanelOpen.h"
#include "tutorial/ContionUserComplete.h"
#include "tutorial/FindCtrlLVCtrlFindID.h"
#include "tutorial/FindCtrlLVCtrlFindIDChild.h"
#include "tutorial/FindCtrlLVFind.h"
#include "tutorial/FindCtrlLVFindChild.h"
#include "tutorial/FindCtrlLVRowCtrlFind.h"
#include "tutorial/FindCtrlLVRowCtrlIndex.h"
#include "tutorial/FindCtrlLVRowCtrlTag.h"
#include "tutorial/FindCtrlLVRowIndex.h"
#include "tutorial/FindCtrlTraversal.h"
#include "tutorial/NewbieSend.h"

namespace
{
// Reply id that OnMsgBack skips, so this reply neither replaces m_nLastMsgId nor completes a step.
const int REPLY_NEWBIE_STEP = 30147;
const char16_t REPLACEMENT = 0xFFFD;

void HideTutorialScreens()
{
    HidePanelDirect(EUIType_PlotUI);
    HidePanelDirect(EUIType_NewbieUI);
}

// Takes the object; a second one for a type is deleted.
template <class T>
void RegisterOnce(std::map<int, std::unique_ptr<T>>& mapObjects, int nType, T* pObject)
{
    // Ownership is taken before the map is touched, so the object is freed both when the slot is
    // already filled and when operator[] throws.
    std::unique_ptr<T> pOwned(pObject);
    std::unique_ptr<T>& pSlot = mapObjects[nType];
    if (pSlot == nullptr)
        pSlot = std::move(pOwned);
}

// Null stands for a step the table lacks; callers test for it before they use the row.
const CNewbieInfo* FindStep(int nStep)
{
    return FindRecord<CNewbieInfo>(TABLE_NEWBIE, nStep);
}
} // namespace

CNewbieLogic::~CNewbieLogic()
{
    // The message centre was given this object's raw pointer, so the subscriptions must go before
    // the members do. Called from a destructor, the virtual Release runs this class's version even
    // for a derived object.
    Release();
}

bool CNewbieLogic::Init()
{
    RegisterAllFindCtrl();
    RegisterAllMsg();
    RegisterAllContion();
    RegisterAllEvent();
    return true;
}

// Finders and conditions stay in their maps until destruction; only the message subscriptions end
// here.
void CNewbieLogic::Release()
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->RemoveRegister(this);
}

void CNewbieLogic::RegisterAllFindCtrl()
{
    RegisterFindCtrl(FIND_TRAVERSAL, new CFindCtrlTraversal());
    RegisterFindCtrl(FIND_LV_ROW_INDEX, new CFindCtrlLVRowIndex());
    RegisterFindCtrl(FIND_LV_ROW_CTRL_TAG, new CFindCtrlLVRowCtrlTag());
    RegisterFindCtrl(FIND_LV_ROW_CTRL_INDEX, new CFindCtrlLVRowCtrlIndex());
    RegisterFindCtrl(FIND_LV_ROW_CTRL_FIND, new CFindCtrlLVRowCtrlFind());
    RegisterFindCtrl(FIND_LV_FIND, new CFindCtrlLVFind());
    RegisterFindCtrl(FIND_LV_FIND_CHILD, new CFindCtrlLVFindChild());
    RegisterFindCtrl(FIND_LV_CTRL_FIND_ID, new CFindCtrlLVCtrlFindID());
    RegisterFindCtrl(FIND_LV_CTRL_FIND_ID_CHILD, new CFindCtrlLVCtrlFindIDChild());
}

void CNewbieLogic::RegisterAllMsg()
{
    CMsgCenterMgr* pMsgCenter = MsgCenter();
    if (pMsgCenter == nullptr)
        return;
    // Newbie_UserComplete and Newbie_Complete are also posted by handlers of this class, so a step
    // ended from inside takes the same path as one ended by another sender.
    pMsgCenter->RegisterMsg("Newbie_Enter", this, &CNewbieLogic::OnEnterNewbie);
    pMsgCenter->RegisterMsg("Newbie_Complete", this, &CNewbieLogic::OnCompleteStep);
    pMsgCenter->RegisterMsg("Newbie_UserComplete", this, &CNewbieLogic::OnUserComplete);
    pMsgCenter->RegisterMsg("Msg_CallBack", this, &CNewbieLogic::OnMsgBack);
    pMsgCenter->RegisterMsg("Click_Plot", this, &CNewbieLogic::OnPlayerClickPlot);
    pMsgCenter->RegisterMsg("Newbie_Close", this, &CNewbieLogic::OnCloseNewbie);
    pMsgCenter->RegisterMsg("Newbie_ServerVerify", this, &CNewbieLogic::OnServerVerify);
}

void CNewbieLogic::RegisterAllContion()
{
    RegisterContion(CONTION_PLAYER_LEVEL, new CContionLevel());
    RegisterContion(CONTION_CHECK_POINT, new CContionCheckPoint());
    RegisterContion(CONTION_UI_OPEN, new CContionPanelOpen());
    RegisterContion(CONTION_UI_CLOSE, new CContionPanelClose());
    RegisterContion(CONTION_SERVER_REPLY, new CContionMsgBack());
    RegisterContion(CONTION_USER_COMPLETE, new CContionUserComplete());
    RegisterContion(CONTION_UI_DATA, new CContionPanelData());
}

void CNewbieLogic::RegisterAllEvent()
{
    RegisterEvent(NewbieEvent_KeZhi, &CNewbieLogic::NewbieEvent_KeZhiMove);
}

void CNewbieLogic::RegisterEvent(int nEvent, NewbieEvent pEvent)
{
    // The test also keeps the index inside m_pEvent, which has two slots; slot 0 stays null.
    if (nEvent == NewbieEvent_KeZhi)
        m_pEvent[nEvent] = pEvent;
}

void CNewbieLogic::NewbieComplete(const CNewbieInfo* pInfo)
{
    const int nEvent = pInfo->GetCompleteEvent();
    // The event number comes from the table, so it is range-checked before it indexes the array: 0
    // means no event, and 2 or more is ignored.
    if (nEvent > NewbieEvent_None && nEvent < NewbieEvent_Count && m_pEvent[nEvent] != nullptr)
        (this->*m_pEvent[nEvent])(pInfo);
}

void CNewbieLogic::NewbieEvent_KeZhiMove(const CNewbieInfo*)
{
    // Each lookup passes null on to the next, so a missing screen manager, stand screen or image
    // ends in a null pChart and skips the move.
    CUIManager* pScreens = Screens();
    CStandUI* pStand = pScreens != nullptr ? pScreens->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
    engine::Widget* pChart = pStand != nullptr ? pStand->GetKeZhiImage() : nullptr;
    if (pChart != nullptr)
    {
        // Made visible before the move is set up, so the chart still appears in place when there
        // is no parent widget or event manager to move it with.
        pChart->setVisible(true);
        CGameLogicMgr* pLogic = Logic();
        if (dynamic_cast<engine::Widget*>(pChart->getParent()) != nullptr && pLogic != nullptr &&
            pLogic->GetEventMgr() != nullptr)
            pLogic->GetEventMgr()->RegisterEvent(new CMoveEffect(pChart, engine::Vec2(320.0f, 480.0f),
                                                                 pChart->getPosition(), 1.0f, 0.0f, false));
    }
    // Posted whether or not the chart was found.
    CMsgParam param;
    PostMsg("Plot_HideKeZhi", param);
}

void CNewbieLogic::RegisterFindCtrl(EFindType eType, CFindCtrlBase* pFinder)
{
    RegisterOnce(m_mapFindCtrl, eType, pFinder);
}

void CNewbieLogic::RegisterContion(EContionType eType, CContion* pContion)
{
    RegisterOnce(m_mapContion, eType, pContion);
}

CFindCtrlBase* CNewbieLogic::FindCtrl(int nType) const
{
    // The map keeps ownership of the finder returned; null means that no finder is registered for
    // the type.
    auto it = m_mapFindCtrl.find(nType);
    return it != m_mapFindCtrl.end() ? it->second.get() : nullptr;
}

engine::Widget* CNewbieLogic::FindCtrl(engine::Widget* pRoot, int nType, const std::string& strParam) const
{
    CFindCtrlBase* pFinder = FindCtrl(nType);
    if (pRoot == nullptr || pFinder == nullptr)
        return nullptr;
    return pFinder->FindControl(pRoot, strParam);
}

bool CNewbieLogic::IsComplete(int nStep) const
{
    // The record is kept by group, so the step's group is first read from the table. An unknown
    // step or a missing player counts as not complete.
    const CNewbieInfo* pInfo = FindStep(nStep);
    CPlayer* pPlayer = ThePlayer();
    if (pInfo == nullptr || pPlayer == nullptr)
        return false;
    return pPlayer->m_NewbieCom.IsStepDone(pInfo->GetGroupId(), nStep);
}

void CNewbieLogic::AddSpacialStep(int nStep)
{
    const CNewbieInfo* pInfo = FindStep(nStep);
    CPlayer* pPlayer = ThePlayer();
    if (pInfo == nullptr || pPlayer == nullptr)
        return;
    pPlayer->m_NewbieCom.CreateGroup(pInfo->GetGroupId())
        ->PushCompeleteStep(static_cast<unsigned int>(nStep));
}

void CNewbieLogic::SaveSpacialStep(int nStep)
{
    // Only sends the request: the player's own record is untouched and the result of the send is
    // dropped.
    CNewbieSend::SendNewbieSpacialStep(static_cast<unsigned int>(nStep));
}

void CNewbieLogic::AddAndSaveSpacialStep(int nStep)
{
    // The local record is written first and does not depend on whether the send succeeds.
    AddSpacialStep(nStep);
    SaveSpacialStep(nStep);
}

// Tests the conditions of one record, all of which must hold. A missing record, or one with no
// conditions, sets no demand and passes; a condition type without a registered checker fails.
bool CNewbieLogic::CheckRecord(int nContionId) const
{
    const CNewbieContion* pRecord = FindRecord<CNewbieContion>(TABLE_NEWBIE_CONTION, nContionId);
    if (pRecord == nullptr)
        return true;
    for (int i = 0; i < pRecord->GetContionCount(); ++i)
    {
        auto it = m_mapContion.find(pRecord->GetContionType(i));
        std::string strParam = pRecord->GetContionParam(i);
        if (it == m_mapContion.end() || !it->second->CheckContion(strParam))
            return false;
    }
    return true;
}

bool CNewbieLogic::CheckContion(int nStep) const
{
    const CNewbieInfo* pInfo = FindStep(nStep);
    // An unknown step fails here, unlike an unknown condition record, which CheckRecord lets pass.
    return pInfo != nullptr && CheckRecord(pInfo->GetContion());
}

bool CNewbieLogic::CheckCompleteContion(int nStep) const
{
    const CNewbieInfo* pInfo = FindStep(nStep);
    // Only the current step can qualify, because the last reply id and the user flag are reset on
    // entry and describe that step alone.
    if (pInfo == nullptr || nStep != m_nShowNewbie)
        return false;
    return CheckRecord(pInfo->GetCompleteContion());
}

void CNewbieLogic::OnEnterNewbie(CMsgParam& param)
{
    // Lifts the block set by Newbie_Close; it must come before OnEnterStep, which returns early
    // while the flag is false.
    m_bEnabled = true;
    OnEnterStep(param.m_nInt);
}

void CNewbieLogic::OnEnterStep(int nStep)
{
    // A step equal to m_nShowNewbie is ignored, so a repeated Newbie_Enter neither restarts the
    // typing nor clears the flags below.
    if (!m_bEnabled || nStep == m_nShowNewbie)
        return;
    const CNewbieInfo* pInfo = FindStep(nStep);
    if (pInfo == nullptr)
        return;
    m_nShowNewbie = nStep;
    // Both values were left by the previous step; kept, they would be read through GetLastMsgID
    // and IsUserComplete as if they belonged to the new one.
    m_nLastMsgId = 0;
    m_bUserComplete = false;
    // Both screens go, since the new step may need only one of them and the other would stay up
    // from the step before.
    HideTutorialScreens();
    if (CUIManager* pScreens = Screens())
        pScreens->CreateNoviceUI();
    // Type 0 highlights a control, 1 types a story line and 2 does both. Any other type shows
    // nothing, yet it still becomes the current step and is still announced to the scripts.
    switch (pInfo->GetNewbieType())
    {
        case 0:
            OnEnterStepPanel(pInfo);
            break;
        case 1:
            OnEnterStepPlot(pInfo);
            break;
        case 2:
            OnEnterStepPanel(pInfo);
            OnEnterStepPlot(pInfo);
            break;
        default:
            break;
    }
    CMsgParam param("newbieEnter");
    PostMsg("Exe_LuaFunction", param);
}

void CNewbieLogic::OnEnterStepPanel(const CNewbieInfo* pInfo)
{
    CUIManager* pScreens = Screens();
    CUIBase* pUI = pScreens != nullptr ? pScreens->GetUI(static_cast<EUIType>(pInfo->GetPanelId())) : nullptr;
    // The panel is not opened here: it must already exist and be visible. Otherwise nothing is
    // highlighted, although the step remains the current one.
    if (pUI == nullptr || pUI->GetRootWidget() == nullptr || !pUI->GetRootWidget()->isVisible())
        return;
    engine::Widget* pCtrl = FindCtrl(pUI->GetRootWidget(), pInfo->GetFindType(), pInfo->GetFindParam());
    if (pCtrl == nullptr)
        return;
    ShowPanelDirect(EUIType_NewbieUI);
    // The message carries the widget as a raw pointer, with the step id beside it in m_nInt.
    CMsgParam param(static_cast<void*>(pCtrl));
    param.m_nInt = pInfo->GetId();
    PostMsg("Newbie_HightCtrl", param);
}

void CNewbieLogic::OnEnterStepPlot(const CNewbieInfo* pInfo)
{
    // For a story step the parameter text holds the id of the plot row.
    CPlot* pPlot = FindRecord<CPlot>(TABLE_PLOT, StringToInt(pInfo->GetParam()));
    if (pPlot == nullptr)
        return;
    ShowPanelDirect(EUIType_PlotUI);
    m_nPlotShown = 0;
    m_strPlot = Utf8ToUtf16(pPlot->GetContent());
    // The line's total time is spread evenly over its UTF-16 units: a time of 3 for 30 units gives
    // 0.1 each. Empty text gets 0, which avoids a division by zero.
    m_fUnitTime = m_strPlot.empty() ? 0.0f : pPlot->GetTime() / static_cast<float>(m_strPlot.size());
    CMsgParam param(static_cast<void*>(pPlot));
    param.m_nInt = pInfo->GetId();
    PostMsg("Plot_Start", param);
    // The first wait also includes the step's delay: with a delay of 0.5 and 0.1 per unit, the
    // first unit appears after 0.6. Later waits last only the unit time.
    StartTypeWait(pInfo->GetDelayTime() + m_fUnitTime);
    CGameLogicMgr* pLogic = Logic();
    if (pLogic != nullptr && pLogic->GetSoundHelper() != nullptr)
        pLogic->GetSoundHelper()->PlaySoundEffect(pPlot->GetSoundId());
}

// Arms the wait for the next unit. If the plot screen, its root widget or the event manager is
// missing, no wait is set and the typing chain ends.
void CNewbieLogic::StartTypeWait(float fDelay)
{
    CUIManager* pScreens = Screens();
    CUIBase* pPlotUI = pScreens != nullptr ? pScreens->GetUI(EUIType_PlotUI) : nullptr;
    CGameLogicMgr* pLogic = Logic();
    if (pPlotUI == nullptr || pPlotUI->GetRootWidget() == nullptr || pLogic == nullptr ||
        pLogic->GetEventMgr() == nullptr)
        return;
    CWaitEffect* pWait = new CWaitEffect(pPlotUI->GetRootWidget(), fDelay, false);
    pWait->RegisterCallBack(this, &CNewbieLogic::OnTimeReach);
    pLogic->GetEventMgr()->RegisterEvent(pWait);
}

void CNewbieLogic::OnTimeReach(int)
{
    // Counting comes before the test, so the chain stops by itself. For "abc" three waits post
    // "a", "ab" and "abc"; the fourth makes the count 4, which exceeds 3, and sets no further
    // wait.
    ++m_nPlotShown;
    if (m_nPlotShown > GetPlotUnitCount())
        return;
    // The whole text so far is sent each time, not just the new unit.
    CMsgParam param(Utf16ToUtf8(m_strPlot.substr(0, static_cast<size_t>(m_nPlotShown))));
    PostMsg("Plot_SetContent", param);
    StartTypeWait(m_fUnitTime);
}

void CNewbieLogic::OnPlayerClickPlot(CMsgParam& param)
{
    // A click during typing only completes the text. With 4 of 10 units shown it posts all 10 and
    // returns; the next click finds 10 < 10 false and goes on to finish the step.
    if (m_nPlotShown < GetPlotUnitCount())
    {
        // Also ends the typing: a wait still pending raises the count past the total and returns
        // without posting.
        m_nPlotShown = GetPlotUnitCount();
        CMsgParam content(Utf16ToUtf8(m_strPlot));
        PostMsg("Plot_SetContent", content);
        return;
    }
    const CNewbieInfo* pInfo = FindStep(param.m_nInt);
    // A type 2 step is not finished by clicking its text; it needs one of the other completion
    // messages.
    if (pInfo == nullptr || pInfo->GetNewbieType() == 2)
        return;
    CMsgParam step(param.m_nInt);
    PostMsg("Newbie_UserComplete", step);
}

void CNewbieLogic::OnUserComplete(CMsgParam& param)
{
    // Set before any test, so a step with a completion condition can still find the user's part
    // done through IsUserComplete.
    m_bUserComplete = true;
    const CNewbieInfo* pInfo = FindStep(param.m_nInt);
    // Completion condition 0 means that the user's action is enough. With any other value the step
    // is not completed here.
    if (pInfo == nullptr || pInfo->GetCompleteContion() != 0)
        return;
    CMsgParam step(param.m_nInt);
    PostMsg("Newbie_Complete", step);
}

void CNewbieLogic::OnMsgBack(CMsgParam& param)
{
    if (param.m_nInt == REPLY_NEWBIE_STEP)
        return;
    // The id is kept even when it does not complete the current step. It is stored in 16 bits,
    // while the comparison below uses the full value.
    m_nLastMsgId = static_cast<uint16_t>(param.m_nInt);
    const CNewbieInfo* pInfo = FindStep(m_nShowNewbie);
    // The step's completion field is compared with the reply id itself, without a lookup in the
    // condition table.
    if (pInfo == nullptr || pInfo->GetCompleteContion() != param.m_nInt)
        return;
    CMsgParam step(m_nShowNewbie);
    PostMsg("Newbie_Complete", step);
}

void CNewbieLogic::OnCompleteStep(CMsgParam& param)
{
    const int nStep = param.m_nInt;
    const CNewbieInfo* pInfo = FindStep(nStep);
    if (pInfo == nullptr)
        return;
    m_bUserComplete = false;
    m_nLastMsgId = 0;
    // The completed step need not be the current one; for another step the tutorial screens and
    // m_nShowNewbie are left alone.
    if (nStep == m_nShowNewbie)
    {
        HideTutorialScreens();
        // Cleared before the scripts are told below, so a step they enter in answer is not wiped
        // out again.
        m_nShowNewbie = 0;
    }
    // The player's record is updated for each completed step, but the server hears only of those
    // the table marks for it.
    AddSpacialStep(nStep);
    if (pInfo->IsServerVerify())
        SaveSpacialStep(nStep);
    // Here the text names the script function to call. The message goes out under another key, so
    // it does not lead back into this handler.
    CMsgParam script("Newbie_Complete");
    script.m_nInt = nStep;
    PostMsg("Exe_LuaFunctionParam1", script);
    NewbieComplete(pInfo);
}

void CNewbieLogic::OnCloseNewbie(CMsgParam&)
{
    // Keeps OnEnterStep from showing anything until the next Newbie_Enter sets the flag again.
    m_bEnabled = false;
    HideTutorialScreens();
}

void CNewbieLogic::OnServerVerify(CMsgParam&) {}

std::u16string CNewbieLogic::Utf8ToUtf16(const std::string& str)
{
    std::u16string strOut;
    const size_t nSize = str.size();
    size_t i = 0;
    while (i < nSize)
    {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        size_t nLen = 0;
        uint32_t uCode = 0;
        // Smallest code point that needs the sequence's length; anything below it was encoded with
        // too many bytes.
        uint32_t uMin = 0;
        if (c < 0x80)
        {
            strOut.push_back(static_cast<char16_t>(c));
            ++i;
            continue;
        }
        // The lead byte gives the length and the top bits of the code. A stray continuation byte
        // (0x80 to 0xBF) or a byte from 0xF8 up matches no case and leaves nLen at 0, which marks
        // it invalid.
        if ((c & 0xE0) == 0xC0)
            nLen = 2, uCode = c & 0x1F, uMin = 0x80;
        else if ((c & 0xF0) == 0xE0)
            nLen = 3, uCode = c & 0x0F, uMin = 0x800;
        else if ((c & 0xF8) == 0xF0)
            nLen = 4, uCode = c & 0x07, uMin = 0x10000;
        // Compared with the bytes left, so a sequence cut off at the end is rejected before the
        // loop could read past the string.
        bool bValid = nLen != 0 && nLen <= nSize - i;
        // Each continuation byte adds six bits: E4 B8 AD starts with 0x4, becomes 0x138 and ends
        // as U+4E2D.
        for (size_t k = 1; bValid && k < nLen; ++k)
        {
            const unsigned char cc = static_cast<unsigned char>(str[i + k]);
            if ((cc & 0xC0) != 0x80)
                bValid = false;
            else
                uCode = (uCode << 6) | (cc & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), codes above U+10FFFF and
        // encoded surrogates.
        if (bValid && (uCode < uMin || uCode > 0x10FFFF || (uCode >= 0xD800 && uCode <= 0xDFFF)))
            bValid = false;
        if (!bValid)
        {
            strOut.push_back(REPLACEMENT);
            // Advances one byte rather than nLen, so a good character after a broken lead byte
            // survives: E4 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        if (uCode >= 0x10000)
        {
            // Splits the code into a surrogate pair: U+1F600 leaves 0xF600, whose upper ten bits
            // give D83D and lower ten DE00.
            uCode -= 0x10000;
            strOut.push_back(static_cast<char16_t>(0xD800 + (uCode >> 10)));
            strOut.push_back(static_cast<char16_t>(0xDC00 + (uCode & 0x3FF)));
        }
        else
        {
            strOut.push_back(static_cast<char16_t>(uCode));
        }
        i += nLen;
    }
    return strOut;
}

std::string CNewbieLogic::Utf16ToUtf8(const std::u16string& str)
{
    std::u32string strCodes;
    for (size_t i = 0; i < str.size(); ++i)
    {
        char32_t uCode = str[i];
        // The length test comes before str[i + 1] is read, so a high surrogate in last place
        // counts as a lone one.
        if (uCode >= 0xD800 && uCode <= 0xDBFF && i + 1 < str.size() && str[i + 1] >= 0xDC00 &&
            str[i + 1] <= 0xDFFF)
        {
            // Reverses the split: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra
            // ++i skips the low half, which would otherwise be taken as a lone surrogate.
            uCode = 0x10000 + ((uCode - 0xD800) << 10) + (str[i + 1] - 0xDC00);
            ++i;
        }
        else if (uCode >= 0xD800 && uCode <= 0xDFFF)
        {
            uCode = REPLACEMENT;
        }
        strCodes.push_back(uCode);
    }
    return engine::Label::fromCodePoints(strCodes);
}
