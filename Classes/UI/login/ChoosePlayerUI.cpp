/*
 * Runs the hero carousel: InitUI records where the layout put the three heroes, and later choices
 * move the heroes between those recorded places. The type buttons all end in _ChoosePlayer, which
 * stores the type and redraws text, marker, heroes and highlights together. The create button
 * passes the stored type to the creation screen and releases this one.
 */
#include "UI/login/ChoosePlayerUI.h"

#include "engine/Button.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "game/Roots.h"

namespace
{
const int TEXT_FIRST_DESCRIPTION = 50;
} // namespace

bool CChoosePlayerUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // The places must be recorded before the first _ChoosePlayer call, which already moves the
    // heroes. Only the x scale is kept, since setScale later applies one factor.
    for (int i = 0; i < TYPE_COUNT; ++i)
    {
        if (m_arrHero[i] != nullptr)
        {
            m_arrPlacePos[i] = m_arrHero[i]->getPosition();
            m_arrPlaceScale[i] = m_arrHero[i]->getScaleX();
        }
    }
    // Keeps the marker's distance from button 0, so the same gap can be applied at the other
    // buttons.
    if (m_pMarker != nullptr && m_arrTypeBtn[0] != nullptr)
        m_ptMarkerOffset = m_pMarker->getPosition() - m_arrTypeBtn[0]->getPosition();
    // With type 1 the place formula gives i for hero i, so the opening choice leaves the authored
    // layout as it is.
    _ChoosePlayer(EPlayerType_Hero1);
    return true;
}

bool CChoosePlayerUI::DoDataExchange()
{
    for (int i = 0; i < TYPE_COUNT; ++i)
    {
        // The tags run in type order: buttons 40 to 42, highlights 43 to 45, heroes 17 to 19.
        BindCtrl(m_arrTypeBtn[i], 40 + i);
        BindCtrl(m_arrHighlight[i], 43 + i);
        BindCtrl(m_arrHero[i], 17 + i);
    }
    BindCtrl(m_pDescription, 38);
    BindCtrl(m_pCreateBtn, 39);
    BindCtrl(m_pMarker, 62);
    return true;
}

bool CChoosePlayerUI::DoEventAdd()
{
    AddTouchEvents<CChoosePlayerUI>({{m_arrTypeBtn[0], &CChoosePlayerUI::ChooePlayer0},
                                     {m_arrTypeBtn[1], &CChoosePlayerUI::ChooePlayer1},
                                     {m_arrTypeBtn[2], &CChoosePlayerUI::ChooePlayer2},
                                     {m_pCreateBtn, &CChoosePlayerUI::CreatePlayer}});
    return true;
}

void CChoosePlayerUI::_ChoosePlayer(EPlayerType eType)
{
    if (eType < 0 || eType >= TYPE_COUNT)
        return;
    m_eType = eType;
    // Types 0, 1 and 2 use texts 50, 51 and 52.
    if (m_pDescription != nullptr && Tables() != nullptr)
        m_pDescription->setString(Tables()->GetConfigText(TEXT_FIRST_DESCRIPTION + eType));
    if (m_pMarker != nullptr && m_arrTypeBtn[eType] != nullptr)
        m_pMarker->setPosition(m_arrTypeBtn[eType]->getPosition() + m_ptMarkerOffset);
    // Choosing type 2 sends hero 0 to place 2, hero 1 to place 0 and hero 2 to place 1. For hero 0
    // the first remainder is -1, and adding TYPE_COUNT before the second one keeps the index
    // valid.
    for (int i = 0; i < TYPE_COUNT; ++i)
    {
        // The chosen hero takes the middle place; the others keep their order around it.
        const int nPlace = ((i - eType + 1) % TYPE_COUNT + TYPE_COUNT) % TYPE_COUNT;
        if (engine::Widget* pHero = m_arrHero[i])
        {
            pHero->setPosition(m_arrPlacePos[nPlace]);
            pHero->setScale(m_arrPlaceScale[nPlace]);
            pHero->setLocalZOrder(i == eType ? 3 : 2);
        }
        if (m_arrHighlight[i] != nullptr)
            m_arrHighlight[i]->setVisible(i == eType);
    }
}

void CChoosePlayerUI::ChooePlayer0(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        _ChoosePlayer(EPlayerType_Hero0);
}

void CChoosePlayerUI::ChooePlayer1(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        _ChoosePlayer(EPlayerType_Hero1);
}

void CChoosePlayerUI::ChooePlayer2(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        _ChoosePlayer(EPlayerType_Hero2);
}

void CChoosePlayerUI::CreatePlayer(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    Screens()->CreateCreatePlayerUI(m_eType);
    // Released last, after m_eType has been read.
    Screens()->ReleaseUI(EUIType_ChoosePlayerUI);
}
