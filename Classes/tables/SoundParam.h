/*
 * Keeps a sound's file and kind as its own copies, so the text the file name was read from may be
 * freed afterwards.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One sound id: its file and kind.
class SoundParam : public CTableBaseInfo
{
public:
    void SetFile(std::string_view strFile) { m_strFile.assign(strFile.data(), strFile.size()); }
    const std::string& GetFile() const { return m_strFile; }
    void SetType(int nType) { m_nType = nType; }
    int GetType() const { return m_nType; }

private:
    std::string m_strFile;
    int m_nType = 0;
};
