#pragma once

#include <map>
#include <string>

#include "engine/GLProgram.h"

namespace engine
{

// Programs by name; the built-in ones (GLProgram::SHADER_NAME_*) exist from the start.
class GLProgramCache
{
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgram* getGLProgram(const std::string& strKey) const; // null when unknown
    // Adds or replaces; the program takes the key as its name.
    void addGLProgram(GLProgram* pProgram, const std::string& strKey);

private:
    GLProgramCache();
    ~GLProgramCache();
    void loadDefaultPrograms();

    std::map<std::string, GLProgram*> m_mapPrograms;
};

} // namespace engine
