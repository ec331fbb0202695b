/*
 * Builds a tree of bones from named armature data and plays an animation on it. initWithName makes
 * each bone, gives it a display, hangs it under its parent and finally sizes the armature from the
 * displays. While the armature is on stage, the scheduled update() passes the frame time to the
 * animation. m_vecBones is a flat list of the whole tree, used for lookup by name and for the
 * bounding box.
 */
#include "engine/Armature.h"

#include <algorithm>
#include <limits>

#include "engine/ArmatureDataManager.h"
#include "engine/FileUtils.h"
#include "engine/Skin.h"
#include "engine/SpriteFrameCache.h"

namespace engine
{

Armature* Armature::create(const std::string& strName)
{
    Armature* pArmature = new Armature();
    if (!pArmature->initWithName(strName))
    {
        pArmature->release();
        return nullptr;
    }
    pArmature->autorelease();
    return pArmature;
}

Armature::~Armature()
{
    // Still null when initWithName failed before the animation was made.
    if (m_pAnimation != nullptr)
    {
        m_pAnimation->release();
    }
}

bool Armature::initWithName(const std::string& strName)
{
    m_pData = ArmatureDataManager::getInstance()->getArmatureData(strName);
    if (m_pData == nullptr || !init())
    {
        return false;
    }
    setName(strName);
    m_pAnimation = new ArmatureAnimation(this);
    for (const BoneData& data : m_pData->bones)
    {
        Bone* pBone = Bone::create(data.name);
        pBone->setArmature(this);
        pBone->setBasePose(data.pose);
        Node* pDisplay = nullptr;
        if (!data.display.empty())
        {
            // A sprite frame with this name wins; otherwise the name is passed to Skin::create.
            if (SpriteFrameCache::getInstance()->getSpriteFrameByName(data.display) != nullptr)
            {
                pDisplay = Skin::createWithSpriteFrameName(data.display);
            }
            else
            {
                pDisplay = Skin::create(data.display);
            }
        }
        // A bone that got no skin but has a size receives a plain node, which draws no image yet
        // still counts in getBoundingBox().
        if (pDisplay == nullptr && (data.width > 0.0f || data.height > 0.0f))
        {
            pDisplay = Node::create();
            pDisplay->setAnchorPoint(Vec2(0.5f, 0.5f));
            pDisplay->setContentSize(Size(data.width, data.height));
        }
        if (pDisplay != nullptr)
        {
            pBone->addDisplay(pDisplay, 0);
            pBone->changeDisplayWithIndex(0, true);
        }
        // Finds only bones already in m_vecBones, so the data must list a parent before its
        // children; a bone whose parent is not found hangs directly from the armature.
        Bone* pParent = data.parent.empty() ? nullptr : getBone(data.parent);
        if (pParent != nullptr)
        {
            pParent->addChild(pBone, data.z);
        }
        else
        {
            addChild(pBone, data.z);
        }
        m_vecBones.push_back(pBone);
    }
    // Measured only after the loop, when the bones and their displays are in place.
    Rect box = getBoundingBox();
    setContentSize(box.size);
    return true;
}

Bone* Armature::getBone(const std::string& strName) const
{
    for (Bone* pBone : m_vecBones)
    {
        if (pBone->getName() == strName)
        {
            return pBone;
        }
    }
    return nullptr;
}

namespace
{

// The transform from a node's space to an ancestor's space, and whether the node and
// everything up to that ancestor is visible.
AffineTransform transformTo(const Node* pNode, const Node* pAncestor, bool& bVisible)
{
    AffineTransform transform = AffineTransform::IDENTITY;
    bVisible = true;
    // Stops short of the ancestor, so its own transform and visibility are left out. Each parent
    // is applied after what was gathered so far: a node at x = 5 under one at x = 10 sends 0 to 5,
    // then to 15.
    for (const Node* p = pNode; p != nullptr && p != pAncestor; p = p->getParent())
    {
        bVisible = bVisible && p->isVisible();
        transform = p->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

} // namespace

Rect Armature::getBoundingBox() const
{
    bool bAny = false;
    Rect box;
    AffineTransform toParent = getNodeToParentTransform();
    for (const Bone* pBone : m_vecBones)
    {
        const Node* pDisplay = pBone->getDisplayRenderNode();
        if (pDisplay == nullptr)
        {
            continue;
        }
        bool bVisible = true;
        // The walk ends in the armature's own space; toParent then carries the result into the
        // space of the armature's parent.
        AffineTransform transform = toParent.concat(transformTo(pDisplay, this, bVisible));
        if (!bVisible)
        {
            continue;
        }
        const Size& size = pDisplay->getContentSize();
        Rect rect = transform.apply(Rect(0, 0, size.width, size.height));
        // The first rectangle is taken as it is, so the default box never enters the union.
        box = bAny ? box.unionWithRect(rect) : rect;
        bAny = true;
    }
    if (!bAny)
    {
        // With no visible display the box shrinks to a point at the armature's position.
        return Rect(getPosition(), Size::ZERO);
    }
    return box;
}

void Armature::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit()
{
    // Undoes onEnter() in reverse order, so the armature is updated only between entering and
    // leaving.
    unscheduleUpdate();
    Node::onExit();
}

void Armature::update(float dt)
{
    m_pAnimation->update(dt);
}

} // namespace engine
