#pragma once

#include <map>
#include <string>

#include "engine/ArmatureAnimation.h"
#include "engine/Ref.h"

#include "cards/CardArmature.h"

namespace engine
{
class Armature;
class ImageView;
class Widget;
}

// Card armatures attached to widgets in place of their pictures: one per widget, kept
// (with a reference and one loader reference of its file) until the widget gets a new
// picture, is destroyed or the manager goes.
class CCardArmatureMgr : public engine::Ref
{
public:
    CCardArmatureMgr() = default;
    // Forgets the armatures without touching the widgets that carry them.
    ~CCardArmatureMgr() override;

    // Attaches the card armature of the file (named after the file) to the widget in place
    // of its picture, centred and raised by the offset, playing its default action when it
    // has one; any earlier armature of the widget is dropped first. False, with nothing
    // attached and no file reference kept, for a null widget or when the armature cannot
    // be made.
    bool AddArmature(engine::Widget* pWidget, const std::string& strFile, const std::string& strAction,
                     float fScale, int nOffset);
    // As AddArmature, but stretched over the widget and centred with no offset.
    bool AddHeroCardArmature(engine::Widget* pWidget, const std::string& strFile,
                             const std::string& strAction);
    // Gives the picture of a monster position's card inside the widget its card's armature.
    // True for -1 (nothing to do), false for hero positions and missing cards.
    bool AddCloneArmature(int nPos, engine::Widget* pWidget);
    engine::Armature* GetArmature(engine::Widget* pWidget) const;

    // Plays the action once (as a loop that is cut after its first round), then returns to
    // the default action.
    void PlayArmatureAction(engine::Widget* pWidget, const std::string& strAction);

    void DelArmature(engine::Widget* pWidget) { OnWidgetDel(pWidget); }
    // Drops the armature attached to a widget that goes away or gets a new picture;
    // nothing for a null widget or one without an armature.
    void OnWidgetDel(engine::Widget* pWidget);

    // One loader reference of an armature file more or less; false when it cannot be read.
    static bool LoadArmatureInfo(const std::string& strFile);
    static void UnLoadArmatureInfo(const std::string& strFile);

    // The default action kept for the armature, else m_sDefaultAction.
    const std::string& GetArmatureDefaultAction(engine::Armature* pArmature) const;

    // The picture of a fight position's card inside a battle position widget: heroes
    // "Panel_20"/"Panel_38"/"ImageView_22", others "Panel_160"/"juese1_0".
    static engine::ImageView* GetImageView(int nPos, engine::Widget* pWidget);

    static const std::string m_sDefaultAction;

private:
    // Creates the armature with one file reference; null (the reference given back) when
    // it cannot be made.
    static engine::Armature* CreateArmature(const std::string& strFile);
    // Drops the widget's armature and attaches a new one in place of its picture, playing
    // its default action; null when it cannot be made.
    engine::Armature* Attach(engine::Widget* pWidget, const std::string& strFile,
                             const std::string& strAction);
    void OnActionEnd(engine::Armature* pArmature, engine::MovementEventType eType,
                     const std::string& strMovement);

    std::map<engine::Widget*, SArmatureInfo> m_mapArmature;
};
