#pragma once

#include "UI/framework/UIBase.h"

class CEquipHeadBig;
class CMsgParam;

namespace engine
{
class Button;
class Text;
}

// The strengthening screen (screen type 98): raises the level of the equipment a card wears
// in one slot, one level a request, paying gold by the level-cost table, never beyond the
// player's level. The automatic mode sends a request a second until the cap, the gold or the
// player stops it. Shown directly over the item detail; the card rules refresh it after each
// reply.
class CEquipStrength : public CUIBase
{
public:
    static const int TAG_ICON = 9;
    static const int TAG_NAME = 10;
    static const int TAG_LEVEL = 154;
    static const int TAG_CUR_LINE = 83;
    static const int TAG_NEXT_LINE = 139;
    static const int TAG_CUR_VALUES[2];
    static const int TAG_NEXT_VALUES[2];
    static const int TAG_ARROWS[2];
    static const int TAG_COST = 170;
    static const int TAG_STRENGTHEN = 94;
    static const int TAG_AUTO = 93;
    static const int TAG_STOP = 150;
    static const int TAG_CLOSE = 29;
    static const int TEXT_LEVEL_LINE = 86;

    CEquipStrength() = default;
    ~CEquipStrength() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    void RegisterAllMsg();
    // "EquipStrength_RefUI" {card, equipment (float), slot (decimal text)}
    void RefStrengthUI(CMsgParam& param);
    // "EquipStrength_MsgBack": the first reply of an automatic run arrived.
    void ServerMsgCallBack(CMsgParam& param);
    void SetUIData(int nCardId, int nEquipId, int nSlot);
    bool SendStrength();
    // A strengthening may be asked for: the records, the level below the player's (prompt 26
    // otherwise), the cost row and the gold.
    bool CheckStrength();
    // The automatic button when idle, else the stop button; the automatic mode runs exactly
    // while the stop button shows.
    void ChangeBtnState(bool bIdle);

    bool IsAutoRunning() const { return m_bAuto; }
    bool IsWaitingFirstReply() const { return m_bWaitFirst; }
    int GetCardId() const { return m_nCardId; }
    int GetEquipId() const { return m_nEquipId; }
    int GetSlot() const { return m_nSlot; }

private:
    void HideEquipAtt();
    void RefEquipInfo();
    void RefEquipAtt();

    void OnStrengthen(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAuto(engine::Ref* pSender, engine::TouchEventType eType);
    void OnStop(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    int m_nCardId = 0;
    int m_nEquipId = 0;
    int m_nSlot = 0;
    bool m_bAuto = false;
    bool m_bWaitFirst = false;
    unsigned int m_uNextDue = 0;
    const unsigned int m_uAutoInterval = 1;

    CEquipHeadBig* m_pEquip = nullptr;
    engine::Widget* m_pIconHolder = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pLevel = nullptr;
    engine::Text* m_pCurLine = nullptr;
    engine::Text* m_pNextLine = nullptr;
    engine::Text* m_pCurValues[2] = {};
    engine::Text* m_pNextValues[2] = {};
    engine::Widget* m_pArrows[2] = {};
    engine::Text* m_pCost = nullptr;
    engine::Button* m_pStrengthen = nullptr;
    engine::Button* m_pAuto = nullptr;
    engine::Button* m_pStop = nullptr;
    engine::Button* m_pClose = nullptr;
};
