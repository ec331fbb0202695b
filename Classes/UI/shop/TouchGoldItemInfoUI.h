#pragma once

#include "UI/framework/UIBase.h"

class CTouchGoldData;

namespace engine
{
class Text;
}

// One result row of the gold purchase screen: a clone of the row template (layout type 157)
// that the screen makes once.
class CTouchGoldItemInfoUI : public CUIBase
{
public:
    CTouchGoldItemInfoUI() = default;
    ~CTouchGoldItemInfoUI() override;
    CTouchGoldItemInfoUI(const CTouchGoldItemInfoUI&) = delete;
    CTouchGoldItemInfoUI& operator=(const CTouchGoldItemInfoUI&) = delete;

    // Clones the template when the row has no root yet; false without a template.
    bool InitRow(engine::Widget* pTemplate);
    bool DoDataExchange() override;

    // Rune spent, gold gained and, for a multiple above 1, the multiple line.
    void SetData(const CTouchGoldData& data);

private:
    engine::Text* m_pRune = nullptr;
    engine::Text* m_pGold = nullptr;
    engine::Text* m_pMultiple = nullptr;
};
