#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

struct _SDynamicNetPackage;

// The tournament (screen type 102).
class CFinalUI : public CUIBase
{
public:
    CFinalUI() = default;

    bool DoDataExchange() override;

    // The tournament state of reply 30181: the own damage so far is kept.
    void SetRankData(_SDynamicNetPackage& pack);
    // The top-ten detail rows of reply 30182.
    void RefreshFinalRankList(_SDynamicNetPackage& pack);
    // The entries left today: the day's entries less today's.
    void ShowEnterNum();

private:
    engine::Text* m_pEnterNum = nullptr;
};
