#pragma once

#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/Node.h"

namespace engine
{

class Armature;

// One bone of an armature: a node whose transform the playing movement sets (its own
// pose combined with the movement's key frames) and which shows one of its displays.
// A node given as a display leaves its parent and sits at the bone's origin; removing
// the display gives the node back with its position as it was, parentless.
//
// The bone's own scale (setScale) multiplies the movement's scale. A bone that ignores
// the movement's data keeps its own pose.
class Bone : public Node
{
public:
    static Bone* create(const std::string& strName);

    // Replaces the display at nIndex (an index past the end appends).
    void addDisplay(Node* pDisplay, int nIndex);
    // Shows the display at nIndex and hides the others; -1 hides all.
    void changeDisplayWithIndex(int nIndex, bool bForce = false);
    // Takes the display out of the bone; the later displays move up.
    void removeDisplay(int nIndex);
    Node* getDisplay(int nIndex) const;
    int getDisplayCount() const { return static_cast<int>(m_vecDisplays.size()); }
    int getCurrentDisplayIndex() const { return m_nDisplayIndex; }
    // The display shown, or null.
    Node* getDisplayRenderNode() const;

    // Ignoring puts the bone back in its rest pose at once.
    void setIgnoreMovementBoneData(bool bIgnore)
    {
        m_bIgnoreMovementData = bIgnore;
        applyPose();
    }
    bool getIgnoreMovementBoneData() const { return m_bIgnoreMovementData; }

    void setScale(float fScale) override;
    void setScaleX(float fScaleX) override;
    void setScaleY(float fScaleY) override;
    float getUserScaleX() const { return m_fUserScaleX; }
    float getUserScaleY() const { return m_fUserScaleY; }

    Armature* getArmature() const { return m_pArmature; }
    Bone* getParentBone() const;
    const BonePose& getBasePose() const { return m_basePose; }

    // Set up by the armature.
    void setArmature(Armature* pArmature) { m_pArmature = pArmature; }
    void setBasePose(const BonePose& pose);
    // The movement's key-frame pose at the current frame (identity with no key frames).
    void applyMovementPose(const BonePose& key, bool bVisible);

protected:
    Bone() = default;
    ~Bone() override;
    void applyPose();

    struct Display
    {
        Node* pNode;
        Vec2 originalPosition;
    };

    Armature* m_pArmature = nullptr;
    std::vector<Display> m_vecDisplays;
    int m_nDisplayIndex = -1;
    bool m_bIgnoreMovementData = false;
    BonePose m_basePose;
    BonePose m_keyPose;
    float m_fUserScaleX = 1.0f;
    float m_fUserScaleY = 1.0f;
};

} // namespace engine
