#pragma once

namespace engine
{
class ImageView;
class TextBMFont;
} // namespace engine

// A right-answer count drawn in the combo font on a picture.
class CCRNumShow
{
public:
    CCRNumShow() = default;
    ~CCRNumShow();
    CCRNumShow(const CCRNumShow&) = delete;
    CCRNumShow& operator=(const CCRNumShow&) = delete;

    // Keeps the picture (retained).
    void InitUI(engine::ImageView* pImage);
    // "n" followed by text 190; nothing without a picture.
    void ShowCRNum(int n);

    engine::TextBMFont* GetLabel() const { return m_pLabel; }

private:
    engine::ImageView* m_pImage = nullptr;
    engine::TextBMFont* m_pLabel = nullptr;
};
