#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

// The entry of the player-against-player modes (screen type 139): the PvP ladder, the arena
// and the crusade, each behind a player-level lock.
class CPVPEnterUI : public CUIBase
{
public:
    // Rows of the function-open table.
    enum FunctionType
    {
        FUNCTION_ARENA = 5,
        FUNCTION_PVP = 6,
        FUNCTION_CRUSADE = 7,
    };

    CPVPEnterUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The level that opens the function; 0 without its row.
    static int GetOpenLevel(FunctionType eFunction);

private:
    void OnClickPVPBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickArenaBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickTrialBtn(engine::Ref* pSender, engine::TouchEventType eType);
    // The lock text shows the open level while the player is below it.
    void _ShowOpenLevel(FunctionType eFunction, engine::Text* pText);
    // Prompt 63 with the open level when the player is below it.
    static bool IsLocked(FunctionType eFunction);

    engine::Widget* m_pPVPBtn = nullptr;
    engine::Widget* m_pArenaBtn = nullptr;
    engine::Widget* m_pTrialBtn = nullptr;
    engine::Text* m_pPVPLevel = nullptr;
    engine::Text* m_pArenaLevel = nullptr;
    engine::Text* m_pTrialLevel = nullptr;
};
