#pragma once

#include <string>
#include <vector>

#include "engine/GL.h"
#include "engine/Ref.h"

namespace engine
{

// A shader program. Headless, it keeps its sources, its name in the program cache and
// the uniforms its sources declare ("uniform <type> <name>;"), so that code which sets
// uniforms by name can be checked.
class GLProgram : public Ref
{
public:
    // Names of the built-in programs in GLProgramCache.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_COLOR;
    static const char* const SHADER_NAME_GRAY_SCALE;
    // The position-texture-colour program without model-view-projection, with a float
    // uniform "fFac" subtracted from the red, green and blue of every textured pixel.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP_DARKEN;

    static GLProgram* createWithByteArrays(const char* pszVertex, const char* pszFragment);
    bool initWithByteArrays(const char* pszVertex, const char* pszFragment);
    bool link() { return true; }
    void updateUniforms() {}
    void use();
    // Sets the projection and model-view uniforms; nothing to keep headless.
    void setUniformsForBuiltins() {}

    GLuint getProgram() const { return m_nProgram; }
    const std::string& getName() const { return m_strName; }
    void setName(const std::string& strName) { m_strName = strName; }
    const std::string& getVertexSource() const { return m_strVertex; }
    const std::string& getFragmentSource() const { return m_strFragment; }
    // Index of a declared uniform, -1 for one the sources do not declare.
    GLint getUniformLocation(const std::string& strName) const;
    const std::vector<std::string>& getUniformNames() const { return m_vecUniforms; }

private:
    GLuint m_nProgram = 0;
    std::string m_strName;
    std::string m_strVertex;
    std::string m_strFragment;
    std::vector<std::string> m_vecUniforms;
};

} // namespace engine
