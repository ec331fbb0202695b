#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

// The sweep confirmation (screen type 114): the player's stamina and the buttons to sweep a
// stage once or several times (at most five, at most the entries left). The stage list does
// not open it; every sweep result hides it.
class CMopUpUI : public CUIBase
{
public:
    static const int TAG_THEW = 75;
    static const int TAG_BOUND = 76;
    static const int TAG_ONCE = 30;
    static const int TAG_SEVERAL = 31;
    static const int TAG_CANCEL = 55;

    CMopUpUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void SetFubenBaseId(int nStage) { m_nFubenBaseId = nStage; }
    int GetFubenBaseId() const { return m_nFubenBaseId; }

private:
    void OnOnce(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSeveral(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCancel(engine::Ref* pSender, engine::TouchEventType eType);

    int m_nFubenBaseId = 0;
    engine::Text* m_pThew = nullptr;
    engine::Widget* m_pBound = nullptr;
    engine::Widget* m_pOnce = nullptr;
    engine::Widget* m_pSeveral = nullptr;
    engine::Widget* m_pCancel = nullptr;
};
