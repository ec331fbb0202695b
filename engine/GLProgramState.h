#pragma once

#include <map>
#include <string>

#include "engine/AffineTransform.h"
#include "engine/GLProgram.h"
#include "engine/Ref.h"

namespace engine
{

// A program together with the uniform values of one user (a sprite keeps its own).
class GLProgramState : public Ref
{
public:
    static GLProgramState* create(GLProgram* pProgram); // autoreleased; null for null
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return m_pProgram; }
    void setGLProgram(GLProgram* pProgram);

    // Values of uniforms the program does not declare are ignored, as a device would.
    void setUniformFloat(const std::string& strName, float fValue);
    // The value set last; fDefault when none was set.
    float getUniformFloat(const std::string& strName, float fDefault = 0.0f) const;
    bool hasUniformFloat(const std::string& strName) const;
    const std::map<std::string, float>& getUniformFloats() const { return m_mapFloats; }

    // Makes this the state of the next draw.
    void apply(const AffineTransform& transform);

private:
    GLProgram* m_pProgram = nullptr;
    std::map<std::string, float> m_mapFloats;
};

} // namespace engine
