/*
 * Shows one floating word and takes it away when its motion is over. The constructors build the
 * label hidden, StartPlay reveals it and hands it to a bone action, and the end of that action
 * comes back through OnActionEnd to EndPlay. Every way out, including StopPlay and a motion that
 * cannot be made, goes through EndPlay, where m_bEnded lets the first call through alone. The
 * label is held by a reference of its own, dropped in EndPlay or else in the destructor.
 */
#include "battle/FlyWordEffect.h"

#include "engine/TextBMFont.h"
#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "battle/BoneAction.h"
#include "battle/CardActionMgr.h"
#include "tables/TableDataMgr.h"

namespace
{
// Words stand above the card art and the bars.
const int FLY_WORD_Z_ORDER = 100;
}

CFlyWordEffect::CFlyWordEffect(engine::Node* pParent, const engine::Vec2& ptPos, int nValue,
                               CFlyWord::EFlyWord eKind, float fDelay, bool bFlag)
    : CWaitEffect(EEventType_FlyWord, pParent, fDelay, bFlag)
    , m_ptPos(ptPos)
    , m_nValue(nValue)
    , m_eKind(eKind)
    , m_bActionFlag(bFlag)
{
    MakeLabel();
}

CFlyWordEffect::CFlyWordEffect(engine::Node* pParent, const engine::Vec2& ptPos, const std::string& strText,
                               CFlyWord::EFlyWord eKind, float fDelay, bool bFlag)
    : CWaitEffect(EEventType_FlyWord, pParent, fDelay, bFlag)
    , m_ptPos(ptPos)
    , m_eKind(eKind)
    , m_strText(strText)
    , m_bActionFlag(bFlag)
{
    MakeLabel();
}

// Covers a word destroyed before it ended. After EndPlay the pointer is null and nothing is
// released twice; OnEffectDone is not called from here.
CFlyWordEffect::~CFlyWordEffect()
{
    if (m_pLabel != nullptr)
    {
        m_pLabel->removeFromParent();
        m_pLabel->release();
        m_pLabel = nullptr;
    }
}

// The first non-empty source wins. For a bare value of 250, hurt and critical give "-250",
// FLY_WORD_OTHER gives "+250", and the remaining kinds give "250".
std::string CFlyWordEffect::MakeText(const CFlyWord* pRow, CFlyWord::EFlyWord eKind, int nValue,
                                     const std::string& strText)
{
    if (!strText.empty())
        return strText;
    if (pRow != nullptr && !pRow->GetText().empty())
        return pRow->GetText();
    std::string strSign;
    if (eKind == CFlyWord::FLY_WORD_CRITICAL || eKind == CFlyWord::FLY_WORD_HURT)
        strSign = "-";
    else if (eKind == CFlyWord::FLY_WORD_OTHER)
        strSign = "+";
    return strSign + std::to_string(nValue);
}

void CFlyWordEffect::MakeLabel()
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFlyWord* pRow = pTables != nullptr ? pTables->GetData<CFlyWord>(TABLE_FLY_WORD, m_eKind) : nullptr;
    if (pRow != nullptr)
    {
        // The row is copied, so StartPlay can read the action later without another table lookup.
        m_row = *pRow;
        m_bHasRow = true;
    }
    engine::TextBMFont* pLabel = engine::TextBMFont::create();
    if (pLabel == nullptr)
        return;
    if (m_bHasRow)
        pLabel->setFntFile(m_row.GetEffect());
    pLabel->setString(MakeText(m_bHasRow ? &m_row : nullptr, m_eKind, m_nValue, m_strText));
    // This reference keeps the label valid when there is no parent node, and after
    // removeFromParent has dropped the parent's hold.
    pLabel->retain();
    m_pLabel = pLabel;
    if (m_fScale != 1.0f)
        pLabel->setScale(m_fScale);
    pLabel->setPosition(m_ptPos);
    if (m_pNode != nullptr)
        m_pNode->addChild(pLabel, FLY_WORD_Z_ORDER);
    pLabel->setVisible(false);
}

void CFlyWordEffect::SetScale(float fScale)
{
    m_fScale = fScale;
    if (m_pLabel != nullptr)
        m_pLabel->setScale(fScale);
}

void CFlyWordEffect::SetPos(const engine::Vec2& pt)
{
    m_ptPos = pt;
    if (m_pLabel != nullptr)
        m_pLabel->setPosition(pt);
}

void CFlyWordEffect::OffsetYPos(float fDy)
{
    // Goes through SetPos so that the stored position and the label move together; repeated
    // offsets add up.
    SetPos(engine::Vec2(m_ptPos.x, m_ptPos.y + fDy));
}

engine::Size CFlyWordEffect::GetSize() const
{
    return m_pLabel != nullptr ? m_pLabel->getContentSize() : engine::Size(0.0f, 0.0f);
}

void CFlyWordEffect::StartPlay()
{
    // A label without a table row has no action to move it, so the word ends without being shown.
    if (m_pLabel == nullptr || !m_bHasRow)
    {
        EndPlay(0);
        return;
    }
    m_pLabel->setVisible(true);
    engine::Widget* pParent = dynamic_cast<engine::Widget*>(m_pNode);
    // The action needs a widget as its parent. When the word's own node is not one, the stand UI's
    // special effects layer takes its place.
    if (pParent == nullptr)
    {
        CUIManager* pUI = CUIManager::m_pInstance;
        CStandUI* pStand = pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
        pParent = pStand != nullptr ? pStand->GetSpecialEffects() : nullptr;
    }
    CActionData* pData = CCardActionMgr::FindAction(m_row.GetAction());
    if (pData == nullptr || pParent == nullptr)
    {
        EndPlay(0);
        return;
    }
    CBoneAction* pAction = new CBoneAction(pData, true, m_pLabel, pParent, 0.0f, m_bActionFlag, -1);
    pAction->RegisterCallBack(this, &CFlyWordEffect::OnActionEnd);
    m_nActionId = PlayThroughEffectMgr(pAction);
    // Without an action id there is no motion whose end could finish the word, so it ends here;
    // the flag test skips this if it has ended meanwhile.
    if (m_nActionId == 0 && !m_bEnded)
        EndPlay(0);
}

void CFlyWordEffect::OnActionEnd(int nId)
{
    // Only the motion this word started may end it. The id is then cleared, so a later StopPlay
    // does not look for a finished action.
    if (nId != m_nActionId)
        return;
    m_nActionId = 0;
    EndPlay(0);
}

void CFlyWordEffect::StopPlay()
{
    // The wait is cancelled first, so a word stopped during its delay does not start afterwards.
    CancelWait();
    if (m_nActionId != 0 && FindEvent(m_nActionId) != nullptr)
    {
        // The action's end removes the label and ends the word.
        CEffectBaseEvent* pAction = dynamic_cast<CEffectBaseEvent*>(FindEvent(m_nActionId));
        if (pAction != nullptr)
        {
            pAction->StopPlay();
            // Stopping the action may already have ended the word through OnActionEnd; if not, it
            // is ended here.
            if (!m_bEnded)
                EndPlay(0);
            return;
        }
    }
    EndPlay(0);
}

void CFlyWordEffect::EndPlay(int nId)
{
    (void)nId;
    if (m_bEnded)
        return;
    // Set before the label goes and OnEffectDone runs, so a call back into EndPlay returns at
    // once. OnEffectDone comes last, when the label is already gone.
    m_bEnded = true;
    if (m_pLabel != nullptr)
    {
        m_pLabel->removeFromParent();
        m_pLabel->release();
        m_pLabel = nullptr;
    }
    OnEffectDone();
}
