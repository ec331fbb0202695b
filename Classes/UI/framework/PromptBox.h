#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine
{
class RichText;
class Text;
class Widget;
}

// One floating tip: a clone of the tip layout whose text is shown as rich text.
class CPromptBox : public engine::Ref
{
public:
    static constexpr int TAG_TEXT = 4;

    CPromptBox() = default;
    ~CPromptBox() override;

    // Clones the tip layout; false without it.
    bool InitUI();
    void SetPrompt(const std::string& strText);
    void ReleaseUI();

    engine::Widget* GetRoot() const { return m_pRoot; }
    engine::RichText* GetRichText() const { return m_pRichText; }

private:
    engine::Text* m_pText = nullptr;
    engine::Widget* m_pRoot = nullptr;
    engine::RichText* m_pRichText = nullptr;
};
