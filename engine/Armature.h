#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureData.h"
#include "engine/Bone.h"
#include "engine/Node.h"

namespace engine
{

// A skeletal animation made from armature data by name: a node holding its bones
// (parents before children) and an animation that plays the data's movements. It
// animates from its own every-frame update while it is running in a scene.
class Armature : public Node
{
public:
    // Null when ArmatureDataManager has no armature of that name.
    static Armature* create(const std::string& strName);

    ArmatureAnimation* getAnimation() const { return m_pAnimation; }
    Bone* getBone(const std::string& strName) const;
    const std::vector<Bone*>& getBoneList() const { return m_vecBones; }
    const ArmatureData* getArmatureData() const { return m_pData.get(); }

    // The rectangle, in the parent's space, that holds every shown display.
    Rect getBoundingBox() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    Armature() = default;
    ~Armature() override;
    bool initWithName(const std::string& strName);

    std::shared_ptr<const ArmatureData> m_pData;
    ArmatureAnimation* m_pAnimation = nullptr;
    std::vector<Bone*> m_vecBones;
};

} // namespace engine
