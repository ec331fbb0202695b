#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;

namespace engine
{
class ImageView;
class Text;
class TextBMFont;
}

// One row of the dungeon star ranking: a clone of the row template (layout type 137) with
// the medal or the place number, the card the player shows, name, level and total stars.
class CFubenStarRankBaseUI : public CUIBase
{
public:
    static const int TAG_BACK = 2;
    static const int TAG_OWN_BACK = 74;
    static const int TAG_MEDAL = 68;
    static const int TAG_CARD = 67;
    static const int TAG_NAME = 5;
    static const int TAG_LEVEL = 3;
    static const int TAG_STARS = 6;
    static const int NUMBER_DEPTH = 540;
    static const int MEDAL_COUNT = 3;

    CFubenStarRankBaseUI() = default;
    ~CFubenStarRankBaseUI() override;

    // Clones the template once; false without a template.
    bool InitRow(engine::Widget* pTemplate);
    bool DoDataExchange() override;
    // Rank from 0; a card id of 0 or below shows no card.
    void SetFubenStarRankData(int nRank, int nLevel, int nStars, int nCardId, int nCardStar,
                              const char* szName);

    engine::TextBMFont* GetNumberLabel() const { return m_pNumber; }

private:
    engine::ImageView* m_pBack = nullptr;
    engine::ImageView* m_pOwnBack = nullptr;
    engine::ImageView* m_pMedal = nullptr;
    engine::Widget* m_pCardHolder = nullptr;
    CCardUI* m_pCard = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pLevel = nullptr;
    engine::Text* m_pStars = nullptr;
    engine::TextBMFont* m_pNumber = nullptr;
};
