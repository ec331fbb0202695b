/*
 * Draws a count and its caption onto a picture handed in by the caller, creating the label on
 * first use and holding a reference to both until destruction.
 */
#include "UI/battle/CRNumShow.h"

#include <string>

#include "engine/ImageView.h"
#include "engine/TextBMFont.h"

#include "game/Roots.h"
#include "tables/TableDataMgr.h"

namespace
{
const char* const COMBO_FONT = "Font/combo_rightimg.fnt";
const int TEXT_RIGHT_COUNT = 190;
} // namespace

CCRNumShow::~CCRNumShow()
{
    if (m_pLabel != nullptr)
        m_pLabel->release();
    if (m_pImage != nullptr)
        m_pImage->release();
}

void CCRNumShow::InitUI(engine::ImageView* pImage)
{
    // Retaining the new picture before releasing the old one keeps it alive when both are the
    // same.
    if (pImage != nullptr)
        pImage->retain();
    if (m_pImage != nullptr)
        m_pImage->release();
    m_pImage = pImage;
}

void CCRNumShow::ShowCRNum(int n)
{
    if (m_pImage == nullptr)
        return;
    if (m_pLabel == nullptr)
    {
        m_pLabel = engine::TextBMFont::create();
        m_pLabel->setFntFile(COMBO_FONT);
        // This object's own reference, besides the picture's; the destructor releases it.
        m_pLabel->retain();
        m_pLabel->setScale(0.35f);
        m_pLabel->setPosition(engine::Vec2(45.0f, 20.0f));
        m_pImage->addChild(m_pLabel, 100);
    }
    const std::string strWord =
        Tables() != nullptr ? Tables()->GetConfigText(TEXT_RIGHT_COUNT) : std::string();
    m_pLabel->setString(std::to_string(n) + strWord);
}
