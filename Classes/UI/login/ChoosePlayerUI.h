/*
 * Holds the state of the hero choice: the chosen type, the places and marker offset measured from
 * the layout, and the bound controls. The geometry is measured once in InitUI and then reused by
 * each choice, so heroes can be moved without losing the original spots.
 */
#pragma once

#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"
#include "UI/login/CreatePlayerUI.h"

namespace engine
{
class Button;
class ImageView;
class Text;
} // namespace engine

// The hero choice of the character creation (screen type 66): a carousel of the three hero
// types whose chosen hero stands in the middle place.
class CChoosePlayerUI : public CUIBase
{
public:
    // Sizes the arrays and bounds the type, so it has to match the EPlayerType values 0 to 2.
    static constexpr int TYPE_COUNT = 3;

    CChoosePlayerUI() = default;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void _ChoosePlayer(EPlayerType eType);

    void ChooePlayer0(engine::Ref* pSender, engine::TouchEventType eType);
    void ChooePlayer1(engine::Ref* pSender, engine::TouchEventType eType);
    void ChooePlayer2(engine::Ref* pSender, engine::TouchEventType eType);
    void CreatePlayer(engine::Ref* pSender, engine::TouchEventType eType);

    EPlayerType GetChosenType() const { return m_eType; }
    // nPlace is not checked and must be 0 to 2; place 1 is the chosen hero's.
    const engine::Vec2& GetPlacePos(int nPlace) const { return m_arrPlacePos[nPlace]; }

private:
    EPlayerType m_eType = EPlayerType_Hero1;
    engine::Vec2 m_arrPlacePos[TYPE_COUNT];
    float m_arrPlaceScale[TYPE_COUNT] = {1.0f, 1.0f, 1.0f};
    engine::Vec2 m_ptMarkerOffset;

    engine::Button* m_arrTypeBtn[TYPE_COUNT] = {nullptr, nullptr, nullptr};
    engine::Widget* m_arrHighlight[TYPE_COUNT] = {nullptr, nullptr, nullptr};
    engine::Widget* m_arrHero[TYPE_COUNT] = {nullptr, nullptr, nullptr};
    engine::Text* m_pDescription = nullptr;
    engine::Button* m_pCreateBtn = nullptr;
    engine::Widget* m_pMarker = nullptr;
};
