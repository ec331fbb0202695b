/*
 * Combines a base pose, a movement key pose and a user scale into one node transform, and manages
 * a list of display nodes of which at most one index is shown. Setters store their part and call
 * applyPose, which recomputes the whole transform. Each display is a child of the bone and also
 * retained by the list, until removal or destruction releases it.
 */
#include "engine/Bone.h"

namespace engine
{

Bone* Bone::create(const std::string& strName)
{
    Bone* pBone = new Bone();
    pBone->setName(strName);
    pBone->autorelease();
    return pBone;
}

Bone::~Bone()
{
    for (Display& display : m_vecDisplays)
    {
        display.pNode->release();
    }
}

void Bone::addDisplay(Node* pDisplay, int nIndex)
{
    if (pDisplay == nullptr || nIndex < 0)
    {
        return;
    }
    // Retained before leaving the old parent, whose reference may be the last one.
    pDisplay->retain();
    // Must be read before the position is zeroed, as it is what a later removal restores.
    Vec2 original = pDisplay->getPosition();
    if (pDisplay->getParent() != nullptr)
    {
        pDisplay->removeFromParentAndCleanup(false);
    }
    pDisplay->setPosition(Vec2::ZERO);
    Display display{pDisplay, original};
    if (nIndex < getDisplayCount())
    {
        Display& old = m_vecDisplays[static_cast<std::size_t>(nIndex)];
        // The old display may have been moved to another parent meanwhile; then it is not detached
        // from there.
        if (old.pNode->getParent() == this)
        {
            Node::removeChild(old.pNode, false);
        }
        old.pNode->setPosition(old.originalPosition);
        old.pNode->release();
        old = display;
    }
    else
    {
        m_vecDisplays.push_back(display);
    }
    addChild(pDisplay);
    // Reapplies visibility, so the new display stays hidden unless it sits at the current index.
    changeDisplayWithIndex(m_nDisplayIndex, true);
}

void Bone::changeDisplayWithIndex(int nIndex, bool)
{
    // An index out of range becomes -1, which matches no display and hides them all.
    m_nDisplayIndex = nIndex >= 0 && nIndex < getDisplayCount() ? nIndex : -1;
    for (int i = 0; i < getDisplayCount(); ++i)
    {
        m_vecDisplays[static_cast<std::size_t>(i)].pNode->setVisible(i == m_nDisplayIndex);
    }
}

void Bone::removeDisplay(int nIndex)
{
    if (nIndex < 0 || nIndex >= getDisplayCount())
    {
        return;
    }
    // Copied because the erase invalidates references to the element.
    Display display = m_vecDisplays[static_cast<std::size_t>(nIndex)];
    m_vecDisplays.erase(m_vecDisplays.begin() + nIndex);
    if (display.pNode->getParent() == this)
    {
        Node::removeChild(display.pNode, false);
    }
    display.pNode->setPosition(display.originalPosition);
    display.pNode->setVisible(true);
    // Released last, as this may destroy the node; a caller who wants to keep it needs a reference
    // of its own.
    display.pNode->release();
    if (m_nDisplayIndex == nIndex)
    {
        m_nDisplayIndex = -1;
    }
    else if (m_nDisplayIndex > nIndex)
    {
        // Keeps the same node current: with index 2 shown, removing 0 makes it index 1.
        --m_nDisplayIndex;
    }
}

Node* Bone::getDisplay(int nIndex) const
{
    return nIndex >= 0 && nIndex < getDisplayCount() ? m_vecDisplays[static_cast<std::size_t>(nIndex)].pNode
                                                     : nullptr;
}

Node* Bone::getDisplayRenderNode() const
{
    return getDisplay(m_nDisplayIndex);
}

void Bone::setScale(float fScale)
{
    m_fUserScaleX = fScale;
    m_fUserScaleY = fScale;
    applyPose();
}

void Bone::setScaleX(float fScaleX)
{
    m_fUserScaleX = fScaleX;
    applyPose();
}

void Bone::setScaleY(float fScaleY)
{
    m_fUserScaleY = fScaleY;
    applyPose();
}

Bone* Bone::getParentBone() const
{
    // Gives null both without a parent and when the parent is not a Bone.
    return dynamic_cast<Bone*>(getParent());
}

void Bone::setBasePose(const BonePose& pose)
{
    m_basePose = pose;
    m_keyPose = BonePose();
    applyPose();
}

void Bone::applyMovementPose(const BonePose& key, bool bVisible)
{
    // The key pose is not stored and visibility is left alone while movement data is ignored.
    if (m_bIgnoreMovementData)
    {
        return;
    }
    m_keyPose = key;
    Node::setVisible(bVisible);
    applyPose();
}

void Bone::applyPose()
{
    BonePose key = m_bIgnoreMovementData ? BonePose() : m_keyPose;
    // Positions and rotations add, scales multiply: base 2, key 0.5 and user 3 give 3. The Node::
    // qualification is essential for the scales, because the bone's own setters call applyPose and
    // would recurse without end.
    Node::setPosition(Vec2(m_basePose.x + key.x, m_basePose.y + key.y));
    Node::setScaleX(m_basePose.scaleX * key.scaleX * m_fUserScaleX);
    Node::setScaleY(m_basePose.scaleY * key.scaleY * m_fUserScaleY);
    Node::setRotation(m_basePose.rotation + key.rotation);
}

} // namespace engine
