#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One card action of Action.tab: the armature that carries a card and its two movements.
class CActionData : public CTableBaseInfo
{
public:
    enum EActionType
    {
        ACTION_TYPE_BONE = 0,
        ACTION_TYPE_SCRIPT = 1,
    };

    void SetInfo(std::string_view str) { m_strInfo.assign(str.data(), str.size()); }
    const std::string& GetInfo() const { return m_strInfo; }
    void SetType(int n) { m_nType = n; }
    int GetType() const { return m_nType; }
    void SetBoneFile(std::string_view str) { m_strBoneFile.assign(str.data(), str.size()); }
    const std::string& GetBoneFile() const { return m_strBoneFile; }
    void SetBoneName(std::string_view str) { m_strBoneName.assign(str.data(), str.size()); }
    const std::string& GetBoneName() const { return m_strBoneName; }
    void SetScriptFile(std::string_view str) { m_strScriptFile.assign(str.data(), str.size()); }
    const std::string& GetScriptFile() const { return m_strScriptFile; }
    void SetAttack(std::string_view str) { m_strAttack.assign(str.data(), str.size()); }
    const std::string& GetAttack() const { return m_strAttack; }
    void SetDefense(std::string_view str) { m_strDefense.assign(str.data(), str.size()); }
    const std::string& GetDefense() const { return m_strDefense; }
    void SetInitHideTarget(bool b) { m_bInitHideTarget = b; }
    bool IsInitHideTarget() const { return m_bInitHideTarget; }
    // Not a file column: the battle scene sets it on the action whose armature must keep
    // playing after its movement completes.
    void SetKeepPlay(bool b) { m_bKeepPlay = b; }
    bool IsKeepPlay() const { return m_bKeepPlay; }

private:
    std::string m_strInfo;
    int m_nType = 0;
    std::string m_strBoneFile;
    std::string m_strBoneName;
    std::string m_strScriptFile;
    std::string m_strAttack;
    std::string m_strDefense;
    bool m_bInitHideTarget = false;
    bool m_bKeepPlay = false;
};
