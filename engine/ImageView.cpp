/*
 * Shows one picture through a Sprite that init() attaches to the widget. Loading changes the
 * sprite first, then records the source, reapplies the grey setting and refreshes the size;
 * onSizeChanged() centres the sprite and scales it to the widget. Cloning rebuilds the same state
 * from the model's source or from its texture.
 */
#include "engine/ImageView.h"

#include "engine/GLProgramCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine
{

ImageView* ImageView::create()
{
    ImageView* pView = new ImageView();
    if (!pView->init())
    {
        pView->release();
        return nullptr;
    }
    pView->autorelease();
    return pView;
}

// A failed load still returns a view, only without the picture; the caller must check
// getTextureFile() to notice.
ImageView* ImageView::create(const std::string& strFile, TextureResType eType)
{
    ImageView* pView = create();
    if (pView != nullptr)
    {
        pView->loadTexture(strFile, eType);
    }
    return pView;
}

bool ImageView::init()
{
    if (!Widget::init())
    {
        return false;
    }
    // Until this line m_pRenderer is null, a state that getVirtualRendererSize() and
    // onSizeChanged() accept.
    m_pRenderer = Sprite::create();
    addRenderer(m_pRenderer, -1);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool ImageView::loadTexture(const std::string& strFile, TextureResType eType)
{
    if (strFile.empty())
    {
        return false;
    }
    if (eType == TextureResType::PLIST)
    {
        if (!m_pRenderer->setSpriteFrame(strFile))
        {
            return false;
        }
    }
    else if (!m_pRenderer->setTexture(strFile))
    {
        return false;
    }
    // Recorded only once the sprite has accepted the picture, so the stored name and type always
    // describe a successful load.
    m_strFile = strFile;
    m_eResType = eType;
    setGray(m_bGray);
    // The adapted size follows the new picture.
    ignoreContentAdaptWithSize(m_bIgnoreSize);
    return true;
}

void ImageView::setTextureRect(const Rect& rect)
{
    m_pRenderer->setTextureRect(rect);
    ignoreContentAdaptWithSize(m_bIgnoreSize);
}

void ImageView::setGray(bool bGray)
{
    m_bGray = bGray;
    const char* pszProgram =
        bGray ? GLProgram::SHADER_NAME_GRAY_SCALE : GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    GLProgram* pProgram = GLProgramCache::getInstance()->getGLProgram(pszProgram);
    if (m_pRenderer->getGLProgram() != pProgram)
    {
        m_pRenderer->setGLProgram(pProgram);
    }
}

Size ImageView::getVirtualRendererSize() const
{
    return m_pRenderer != nullptr ? m_pRenderer->getContentSize() : Size::ZERO;
}

void ImageView::onSizeChanged()
{
    if (m_pRenderer == nullptr)
    {
        return;
    }
    centerRenderer(m_pRenderer);
    const Size& picture = m_pRenderer->getContentSize();
    // A picture 100 wide in a widget 250 wide gets scale 2.5. An empty picture would divide by
    // zero, so it keeps scale 1.
    if (!m_bIgnoreSize && picture.width > 0 && picture.height > 0)
    {
        m_pRenderer->setScaleX(m_contentSize.width / picture.width);
        m_pRenderer->setScaleY(m_contentSize.height / picture.height);
    }
    else
    {
        m_pRenderer->setScale(1.0f);
    }
}

Widget* ImageView::createCloneInstance()
{
    return ImageView::create();
}

void ImageView::copySpecialProperties(Widget* pModel)
{
    ImageView* pView = dynamic_cast<ImageView*>(pModel);
    if (pView == nullptr)
    {
        return;
    }
    m_bScale9 = pView->m_bScale9;
    if (!pView->m_strFile.empty())
    {
        // A model with a file name is reloaded by name; otherwise its texture and rectangle are
        // taken over directly.
        loadTexture(pView->m_strFile, pView->m_eResType);
    }
    else if (pView->m_pRenderer->getTexture() != nullptr)
    {
        m_pRenderer->setTexture(pView->m_pRenderer->getTexture());
        m_pRenderer->setTextureRect(pView->m_pRenderer->getTextureRect());
    }
    // Must come last, because loadTexture() reapplies this view's own grey setting, not the
    // model's.
    setGray(pView->m_bGray);
}

} // namespace engine
