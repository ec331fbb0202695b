#pragma once

#include "engine/Ref.h"

namespace engine
{
class Layout;
class Text;
class Widget;
}

// The title row of one sweep run on the sweep result list: a clone of the row template
// (layout type 116) with the run number, its exp and its gold.
class CMopUpNumListUI : public engine::Ref
{
public:
    static const int TAG_TITLE = 152;
    static const int TAG_EXP = 134;
    static const int TAG_GOLD = 150;

    CMopUpNumListUI() = default;
    ~CMopUpNumListUI() override;
    CMopUpNumListUI(const CMopUpNumListUI&) = delete;
    CMopUpNumListUI& operator=(const CMopUpNumListUI&) = delete;

    // Clones the shared template (made on first use) and binds the row; false without it.
    bool Init();
    // The run's title (UI text 125 with the run number from 1), exp and gold.
    void SetMopNum(int nRun);
    engine::Widget* GetRoot() const { return m_pRoot; }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    static engine::Layout* m_pPanelTemplate;

    engine::Widget* m_pRoot = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pExp = nullptr;
    engine::Text* m_pGold = nullptr;
};
