/*
 * Fills one row of the star ranking from plain values. Binding the controls also builds a card
 * inside its holder and adds a number label in code, and from then on the fill method can run as
 * often as needed, because it puts the controls back to a neutral state before it applies new
 * data. The row asks the open ranking screen for the player's own rank to pick its background, so
 * that screen has to store the rank before it fills its rows.
 */
#include "UI/dungeon/FubenStarRankBaseUI.h"

#include <string>

#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "UI/cards/CardUI.h"
#include "UI/dungeon/FubenStarRankUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

namespace
{
const char* const NUMBER_FONT = "Font/font_vip.fnt";
}

CFubenStarRankBaseUI::~CFubenStarRankBaseUI()
{
    if (m_pCard != nullptr)
    {
        m_pCard->ReleaseUI();
        m_pCard->release();
    }
}

bool CFubenStarRankBaseUI::InitRow(engine::Widget* pTemplate)
{
    // The root is tested first, so a row that already has its clone returns true even when the
    // template is null.
    return m_pRoot != nullptr || InitFromTemplate(pTemplate, EUIType_FubenStarRankItem);
}

bool CFubenStarRankBaseUI::DoDataExchange()
{
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pOwnBack, TAG_OWN_BACK);
    BindCtrl(m_pMedal, TAG_MEDAL);
    BindCtrl(m_pCardHolder, TAG_CARD);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pLevel, TAG_LEVEL);
    BindCtrl(m_pStars, TAG_STARS);
    m_pCard = CCardUI::CreateInHolder(m_pCardHolder, ECardUIType_CardHead);
    m_pNumber = engine::TextBMFont::create("", NUMBER_FONT);
    if (m_pNumber != nullptr && m_pRoot != nullptr)
    {
        // The label sits where the medal sits because a row shows at most one of the two.
        m_pRoot->addChild(m_pNumber, NUMBER_DEPTH);
        if (m_pMedal != nullptr)
            m_pNumber->setPosition(m_pMedal->getPosition());
        m_pNumber->setVisible(false);
    }
    return true;
}

void CFubenStarRankBaseUI::SetFubenStarRankData(int nRank, int nLevel, int nStars, int nCardId, int nCardStar,
                                                const char* szName)
{
    CUIManager* pScreens = Screens();
    // Rows are reused by later replies, so the last player's medal, number and background are
    // undone first; otherwise a row going from rank 2 to no rank would keep its medal.
    if (m_pMedal != nullptr && pScreens != nullptr)
        pScreens->LoadCtrlEmptyTexture(m_pMedal);
    CUIToolHelper::ShowCtrl(m_pMedal, false);
    CUIToolHelper::ShowCtrl(m_pNumber, false);
    CUIToolHelper::ShowCtrl(m_pBack, true);
    CUIToolHelper::ShowCtrl(m_pOwnBack, false);
    CUIToolHelper::SetCtrlText(m_pName, " ");
    CUIToolHelper::SetCtrlText(m_pLevel, "0");
    CUIToolHelper::SetCtrlText(m_pStars, "0");

    if (nCardId > 0 && m_pCard != nullptr)
    {
        m_pCard->SetCardHeadByFriendInfo(EUIType_FubenStarRankItem, nCardId, nCardStar, "");
        CUIToolHelper::ShowCtrl(m_pCard->GetRoot(), true);
        CUIToolHelper::ShowCtrl(m_pCardHolder, true);
    }
    else
    {
        if (m_pCardHolder != nullptr && pScreens != nullptr)
            pScreens->LoadCtrlEmptyTexture(m_pCardHolder);
        CUIToolHelper::ShowCtrl(m_pCardHolder, false);
    }

    if (nRank >= 0)
    {
        CFubenStarRankUI* pRank =
            pScreens != nullptr ? pScreens->FindUI<CFubenStarRankUI>(EUIType_FubenStarRankUI) : nullptr;
        // The player's own row swaps the normal background for the other one; without the ranking
        // screen the normal one stays.
        if (pRank != nullptr && pRank->GetMyRank() == nRank)
        {
            CUIToolHelper::ShowCtrl(m_pBack, false);
            CUIToolHelper::ShowCtrl(m_pOwnBack, true);
        }
        CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
        // Ranks count from 0. Ranks 0 to 2 take the medal texture at that offset from the first
        // medal entry; rank 3 is the first without a medal and is written as 4. A negative rank
        // shows neither.
        if (nRank < MEDAL_COUNT)
        {
            if (m_pMedal != nullptr && pScreens != nullptr && pConfig != nullptr)
                pScreens->LoadCtrlTexture(m_pMedal, pConfig->GetString(EConfig_StarRankMedalFirst + nRank));
            CUIToolHelper::ShowCtrl(m_pMedal, true);
        }
        else if (m_pNumber != nullptr)
        {
            // The sum is done in long long so that the largest int rank does not overflow.
            m_pNumber->setString(std::to_string(static_cast<long long>(nRank) + 1));
            m_pNumber->setVisible(true);
        }
    }
    CUIToolHelper::SetCtrlText(m_pName, szName != nullptr ? szName : " ");
    CUIToolHelper::SetCtrlText(m_pLevel, std::to_string(nLevel));
    CUIToolHelper::SetCtrlText(m_pStars, std::to_string(nStars));
}
