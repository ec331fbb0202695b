/*
 * Shows a hero's summary from table records and leads on to the screen of its sources.
 * DoDataExchange binds the controls and creates the head icon, DoEventAdd wires the two buttons,
 * and RefreshUIByItemID then writes everything for one card. The card id is kept in no member: it
 * travels as user data of the source button, where OnSource reads it back.
 */
#include "UI/cards/HeroAbstractUI.h"

#include <string>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "game/Roots.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/SkillParam.h"

namespace
{
const int TAG_UNUSED[2] = {72, 67};

const CSkillParam* Skill(int nSkillId)
{
    return FindRecord<CSkillParam>(TABLE_SKILL, nSkillId);
}

// The card's own skill, else the nearest later form's.
const CSkillParam* OwnOrLaterSkill(int nCardId, int nOwnSkill, CHeroAbstractUI::skilltype eType)
{
    if (const CSkillParam* pOwn = Skill(nOwnSkill))
        return pOwn;
    // The id found goes through the same table lookup, so one without a record ends as null and
    // ShowPair hides the pair.
    return Skill(CHeroAbstractUI::GetNextUpgradeSkill(nCardId, eType));
}
} // namespace

CHeroAbstractUI::~CHeroAbstractUI()
{
    CCardUI::Destroy(m_pHead);
}

bool CHeroAbstractUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

bool CHeroAbstractUI::DoDataExchange()
{
    BindCtrl(m_pHeadHolder, TAG_HEAD);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pExplain, TAG_EXPLAIN);
    BindCtrl(m_pActiveName, TAG_ACTIVE_NAME);
    BindCtrl(m_pActiveTips, TAG_ACTIVE_TIPS);
    BindCtrl(m_pTalentName, TAG_TALENT_NAME);
    BindCtrl(m_pTalentTips, TAG_TALENT_TIPS);
    BindCtrl(m_pPerfectName, TAG_PERFECT_NAME);
    BindCtrl(m_pPerfectTips, TAG_PERFECT_TIPS);
    BindCtrl(m_pSource, TAG_SOURCE);
    BindCtrl(m_pClose, TAG_CLOSE);
    for (int i = 0; i < 2; ++i)
        BindCtrl(m_pUnused[i], TAG_UNUSED[i]);
    // The head of the first exchange is kept, so a repeated one does not put a second head in the
    // holder.
    if (m_pHead == nullptr && m_pHeadHolder != nullptr)
        m_pHead = CCardUI::CreateInHolder(m_pHeadHolder, ECardUIType_CardHead);
    return true;
}

bool CHeroAbstractUI::DoEventAdd()
{
    return AddTouchEvents<CHeroAbstractUI>(
        {{m_pClose, &CHeroAbstractUI::OnClose}, {m_pSource, &CHeroAbstractUI::OnSource}});
}

int CHeroAbstractUI::GetNextUpgradeSkill(int nCardId, skilltype eType)
{
    // The search lives in CCardInfoUI and takes a plain number, so the values of both skilltype
    // enums must stay equal.
    return CCardInfoUI::GetNextUpgradeSkill(nCardId, static_cast<int>(eType));
}

void CHeroAbstractUI::ShowPair(engine::Text* pName, engine::Text* pTips, const std::string* pNameText,
                               const std::string* pTipsText)
{
    // Name and tips follow the same rule: a null text hides the control and leaves its old string,
    // while a given text is written before the control is shown. Hiding matters because the screen
    // is filled again for other cards.
    for (auto pair : {std::make_pair(pName, pNameText), std::make_pair(pTips, pTipsText)})
    {
        if (pair.first == nullptr)
            continue;
        if (pair.second != nullptr)
            pair.first->setString(*pair.second);
        pair.first->setVisible(pair.second != nullptr);
    }
}

void CHeroAbstractUI::RefreshUIByItemID(int nCardId)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pCard == nullptr)
        return;
    if (m_pName != nullptr)
        m_pName->setString(pCard->GetName());
    if (m_pExplain != nullptr)
        m_pExplain->setString(pCard->GetExplain());
    if (m_pHead != nullptr)
        m_pHead->SetCardHeadByItemID(EUIType_HeroAbstractUI, nCardId);
    if (m_pSource != nullptr)
        m_pSource->setIntUserData(nCardId);

    const CSkillParam* pActive = OwnOrLaterSkill(nCardId, pCard->GetSkill2(), skilltype_Active);
    // Taking the address works because the getters return references; a getter returning by value
    // would not compile here.
    ShowPair(m_pActiveName, m_pActiveTips, pActive != nullptr ? &pActive->GetName() : nullptr,
             pActive != nullptr ? &pActive->GetTips() : nullptr);
    // Only the card's own talent: later forms are not searched for it.
    const CAnswerTalent* pTalent = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, pCard->GetAnswerTalent());
    ShowPair(m_pTalentName, m_pTalentTips, pTalent != nullptr ? &pTalent->GetName() : nullptr,
             pTalent != nullptr ? &pTalent->GetTips() : nullptr);
    const CSkillParam* pPerfect = OwnOrLaterSkill(nCardId, pCard->GetPerfectAnswer(), skilltype_Perfect);
    ShowPair(m_pPerfectName, m_pPerfectTips, pPerfect != nullptr ? &pPerfect->GetName() : nullptr,
             pPerfect != nullptr ? &pPerfect->GetTips() : nullptr);
}

void CHeroAbstractUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_HeroAbstractUI);
}

void CHeroAbstractUI::OnSource(engine::Ref* pSender, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    ShowPanelDirect(EUIType_CardOriginSourceUI);
    CCardOriginSourceUI* pSource = Screens()->FindUI<CCardOriginSourceUI>(EUIType_CardOriginSourceUI);
    engine::Widget* pButton = dynamic_cast<engine::Widget*>(pSender);
    // The source screen is already showing at this point; a sender that is no widget, or an id
    // without a card record, leaves it without a new item.
    const CCardParam* pCard =
        pButton != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pButton->getIntUserData()) : nullptr;
    if (pSource == nullptr || pCard == nullptr)
        return;
    // The sources searched are those of the item the card needs to evolve from its first star, not
    // of the card itself.
    pSource->m_nItemID = pCard->GetCardEvolutionNeedItemID(pCard->GetFirstStar());
    // The id is set only after the panel was shown, so OnShowPanel is called here by hand to work
    // with the new id.
    pSource->OnShowPanel();
}
