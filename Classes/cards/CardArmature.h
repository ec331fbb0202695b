#pragma once

#include <string>

namespace engine
{
class Armature;
class Widget;
}

// A card armature attached to a widget: the armature (one reference held by whoever keeps
// the record), its file, its default action and the widget it belongs to.
struct SArmatureInfo
{
    engine::Armature* pArmature = nullptr;
    std::string strFile;
    std::string strDefaultAction;
    engine::Widget* pWidget = nullptr;
};

// One card armature record on its own.
class CCardArmature
{
public:
    CCardArmature() = default;

    SArmatureInfo& GetInfo() { return m_Info; }
    const SArmatureInfo& GetInfo() const { return m_Info; }

private:
    SArmatureInfo m_Info;
};
