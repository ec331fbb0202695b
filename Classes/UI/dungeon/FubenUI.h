#pragma once

#include "UI/dungeon/FubenItem.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class ScrollView;
}

// The dungeon map (screen type 44): the chapters of one dungeon type as up to twenty items
// (passed, open with a new-chapter effect, or level-locked; later chapters inert), tabs for
// the dungeon types and the star-ranking button.
class CFubenUI : public CUIBase
{
public:
    static const int ITEM_COUNT = 20;
    static const int TYPE_COUNT = 9;

    CFubenUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    void InitFubenTypeBtn();
    void DisplayFubenByType(int nType);
    const FubenItem& GetItem(int nSlot) const { return m_arrFubenItem[nSlot]; }
    engine::Widget* GetTypeButton(int nType) const;
    int GetNewOpenEffectId() const { return m_nNewOpenEffectId; }
    // The vertical percentage the map last jumped to.
    float GetScrollPercent() const { return m_fScrollPercent; }

private:
    void OpenFuben(engine::Ref* pSender, engine::TouchEventType eType);
    void OpenFubenBase(engine::Ref* pSender, engine::TouchEventType eType);
    void OnFubenStarRank(engine::Ref* pSender, engine::TouchEventType eType);
    void SetFubenTypeBtn(int nType);
    void PlayNewOpenEffect(engine::Widget* pAnchor);
    void StopNewOpenEffect();
    void SetMapScorllPos();

    FubenItem m_arrFubenItem[ITEM_COUNT];
    int m_nNewOpenEffectId = -1;
    engine::Widget* m_pTop = nullptr;
    engine::Widget* m_arrFubenTypeBtn[TYPE_COUNT] = {};
    engine::Widget* m_pStarRank = nullptr;
    engine::ScrollView* m_pMap = nullptr;
    engine::Widget* m_pMapPanel = nullptr;
    engine::Widget* m_pBackground[3][5] = {};
    float m_fScrollPercent = 0.0f;
};
