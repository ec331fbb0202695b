#pragma once

namespace engine
{
class ImageView;
class TextBMFont;
class Widget;
} // namespace engine

// The summed damage of the last attack with the attacker's head, shown for configuration
// float 222 seconds.
class CTotalHurtShow
{
public:
    static constexpr int TAG_PANEL = 1426;
    static constexpr int TAG_HEAD = 1430;
    static constexpr int TAG_VALUE_ANCHOR = 1427;

    CTotalHurtShow() = default;
    ~CTotalHurtShow();
    CTotalHurtShow(const CTotalHurtShow&) = delete;
    CTotalHurtShow& operator=(const CTotalHurtShow&) = delete;

    // Binds the panel, the head picture and the value anchor below the root.
    void InitUI(engine::Widget* pRoot);
    // A value below 1 shows as 1; nothing without the three widgets.
    void ShowHurtValue(int nPos, int nValue);
    void FrameMove(float dt);
    void SetVisible(bool bVisible);
    bool GetVisible() const;

    engine::TextBMFont* GetValueLabel() const { return m_pValue; }
    engine::ImageView* GetHead() const { return m_pHead; }

private:
    engine::Widget* m_pPanel = nullptr;
    engine::ImageView* m_pHead = nullptr;
    engine::Widget* m_pAnchor = nullptr;
    engine::TextBMFont* m_pValue = nullptr;
    float m_fShown = 0.0f;
};
