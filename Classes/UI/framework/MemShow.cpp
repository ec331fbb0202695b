/*
 * Puts a text label on one of the screen manager's layers and writes a megabyte figure into it.
 * ShowText has no effect until CreateText has succeeded.
 */
#include "UI/framework/MemShow.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIManager.h"

namespace
{
const float FONT_SIZE = 20.0f;
const float LABEL_X = 50.0f;
const float LABEL_Y = 80.0f;
} // namespace

CMemShow::~CMemShow()
{
    if (m_pText != nullptr)
        m_pText->release();
    m_pText = nullptr;
    (void)m_nUnused;
}

void CMemShow::CreateText()
{
    if (m_pText != nullptr)
        return;
    CUIManager* pUI = CUIManager::m_pInstance;
    engine::Layout* pLayer = pUI != nullptr ? pUI->GetLayerWidget(LAYER_DEPTH) : nullptr;
    // m_pText stays null here, so a later call can try again once the layer exists.
    if (pLayer == nullptr)
        return;
    engine::Text* pText = engine::Text::create();
    if (pText == nullptr)
        return;
    pText->setFontSize(FONT_SIZE);
    pText->setPosition(LABEL_X, LABEL_Y);
    pLayer->addChild(pText, LABEL_Z_ORDER);
    pText->retain();
    m_pText = pText;
}

void CMemShow::ShowText(int nMegaBytes)
{
    // A value of 64 is shown as "64M".
    if (m_pText != nullptr)
        m_pText->setString(CTextFormat::Format("%dM", {nMegaBytes}));
}
