#pragma once

#include <map>
#include <string>

namespace engine
{
class Armature;
class Widget;
}

// Card armatures attached to widgets: one per widget, kept (with a reference) until the
// widget gets a new picture, is destroyed or the manager goes.
class CCardArmatureMgr
{
public:
    CCardArmatureMgr() = default;
    ~CCardArmatureMgr();
    CCardArmatureMgr(const CCardArmatureMgr&) = delete;
    CCardArmatureMgr& operator=(const CCardArmatureMgr&) = delete;

    // Attaches the card armature of the file (named after the file) to the widget playing
    // its default action, scaled and raised by the offset; any earlier armature of the
    // widget is dropped first. False, with nothing attached, when the file cannot be read
    // or holds no such armature.
    bool AddArmature(engine::Widget* pWidget, const std::string& strFile, const std::string& strAction,
                     float fScale, int nOffset);
    // Drops the armature attached to a widget that goes away or gets a new picture;
    // nothing for a null widget or one without an armature.
    void OnWidgetDel(engine::Widget* pWidget);
    engine::Armature* GetArmature(engine::Widget* pWidget) const;

private:
    struct SCardArmature
    {
        engine::Armature* pArmature;
        std::string strFile;
    };

    std::map<engine::Widget*, SCardArmature> m_mapArmature;
};
