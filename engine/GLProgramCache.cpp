/*
 * Builds the built-in shader programs when the cache is first requested and hands them out by
 * name. The sources below are text constants that the loading step pairs into programs, some of
 * them shared between several. Each map entry owns one reference to its program, taken when it is
 * added and given back when it is replaced or the cache is destroyed. Look-ups return the pointer
 * without a reference for the caller.
 */
#include "engine/GLProgramCache.h"

namespace engine
{

namespace
{

GLProgramCache* s_pInstance = nullptr;

const char* const POSITION_TEXTURE_COLOR_VERT = "attribute vec4 a_position;\n"
                                                "attribute vec2 a_texCoord;\n"
                                                "attribute vec4 a_color;\n"
                                                "uniform mat4 CC_MVPMatrix;\n"
                                                "varying vec4 v_fragmentColor;\n"
                                                "varying vec2 v_texCoord;\n"
                                                "void main() {\n"
                                                "    gl_Position = CC_MVPMatrix * a_position;\n"
                                                "    v_fragmentColor = a_color;\n"
                                                "    v_texCoord = a_texCoord;\n"
                                                "}\n";

// Multiplies by the projection matrix alone, so vertices drawn with it must already have their
// model-view transform applied.
const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT = "attribute vec4 a_position;\n"
                                                       "attribute vec2 a_texCoord;\n"
                                                       "attribute vec4 a_color;\n"
                                                       "uniform mat4 CC_PMatrix;\n"
                                                       "varying vec4 v_fragmentColor;\n"
                                                       "varying vec2 v_texCoord;\n"
                                                       "void main() {\n"
                                                       "    gl_Position = CC_PMatrix * a_position;\n"
                                                       "    v_fragmentColor = a_color;\n"
                                                       "    v_texCoord = a_texCoord;\n"
                                                       "}\n";

const char* const POSITION_TEXTURE_COLOR_FRAG =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D CC_Texture0;\n"
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);\n"
    "}\n";

// The darkening comes after the vertex colour is multiplied in, and alpha is left alone. With fFac
// 0.3, a colour of (0.8, 0.5, 0.4) becomes (0.5, 0.2, 0.1). The uniform's name must stay as
// declared here, because setting a float by an undeclared name is ignored.
const char* const DARKEN_FRAG = "varying vec4 v_fragmentColor;\n"
                                "varying vec2 v_texCoord;\n"
                                "uniform sampler2D CC_Texture0;\n"
                                "uniform float fFac;\n"
                                "void main() {\n"
                                "    vec4 c = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);\n"
                                "    gl_FragColor = vec4(c.r - fFac, c.g - fFac, c.b - fFac, c.a);\n"
                                "}\n";

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. The
// vertex colour is multiplied in afterwards, so a coloured tint still shows on the grey image.
const char* const GRAY_FRAG = "varying vec4 v_fragmentColor;\n"
                              "varying vec2 v_texCoord;\n"
                              "uniform sampler2D CC_Texture0;\n"
                              "void main() {\n"
                              "    vec4 c = texture2D(CC_Texture0, v_texCoord);\n"
                              "    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
                              "    gl_FragColor = v_fragmentColor * vec4(g, g, g, c.a);\n"
                              "}\n";

// Takes no texture coordinates: the pixel colour comes from the interpolated vertex colours alone.
const char* const POSITION_COLOR_VERT = "attribute vec4 a_position;\n"
                                        "attribute vec4 a_color;\n"
                                        "uniform mat4 CC_MVPMatrix;\n"
                                        "varying vec4 v_fragmentColor;\n"
                                        "void main() {\n"
                                        "    gl_Position = CC_MVPMatrix * a_position;\n"
                                        "    v_fragmentColor = a_color;\n"
                                        "}\n";

const char* const POSITION_COLOR_FRAG = "varying vec4 v_fragmentColor;\n"
                                        "void main() {\n"
                                        "    gl_FragColor = v_fragmentColor;\n"
                                        "}\n";

} // namespace

GLProgramCache* GLProgramCache::getInstance()
{
    // Created without a lock, which fits the main-thread rule of the drawing calls.
    if (s_pInstance == nullptr)
    {
        s_pInstance = new GLProgramCache();
    }
    return s_pInstance;
}

void GLProgramCache::destroyInstance()
{
    delete s_pInstance;
    // Cleared so that the next getInstance() builds a new cache with the built-in programs again.
    // Pointers obtained earlier stay valid only if their holder retained the program.
    s_pInstance = nullptr;
}

GLProgramCache::GLProgramCache()
{
    loadDefaultPrograms();
}

GLProgramCache::~GLProgramCache()
{
    for (auto& entry : m_mapPrograms)
    {
        // Gives back the reference that addGLProgram took for this entry; a program retained
        // elsewhere lives on.
        entry.second->release();
    }
}

void GLProgramCache::loadDefaultPrograms()
{
    struct Builtin
    {
        const char* pszName;
        const char* pszVertex;
        const char* pszFragment;
    };
    // Each row pairs a name with its two sources. The plain, darkening and grey programs without
    // model-view share one vertex source and differ only in the fragment part, so an edit to that
    // vertex text changes all three.
    const Builtin builtins[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, POSITION_TEXTURE_COLOR_VERT,
         POSITION_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, POSITION_TEXTURE_COLOR_NO_MVP_VERT,
         POSITION_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP_DARKEN, POSITION_TEXTURE_COLOR_NO_MVP_VERT,
         DARKEN_FRAG},
        {GLProgram::SHADER_NAME_GRAY_SCALE, POSITION_TEXTURE_COLOR_NO_MVP_VERT, GRAY_FRAG},
        {GLProgram::SHADER_NAME_POSITION_COLOR, POSITION_COLOR_VERT, POSITION_COLOR_FRAG},
    };
    for (const Builtin& builtin : builtins)
    {
        GLProgram* pProgram = new GLProgram();
        pProgram->initWithByteArrays(builtin.pszVertex, builtin.pszFragment);
        addGLProgram(pProgram, builtin.pszName);
        // Gives up the reference from new. The cache took its own in addGLProgram, so the map
        // entry is now the only owner.
        pProgram->release();
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& strKey) const
{
    auto it = m_mapPrograms.find(strKey);
    // The caller must retain the program to keep it beyond a replacement under this key.
    return it != m_mapPrograms.end() ? it->second : nullptr;
}

void GLProgramCache::addGLProgram(GLProgram* pProgram, const std::string& strKey)
{
    if (pProgram == nullptr)
    {
        return;
    }
    // Must come before the release below: adding the same program again under its own key could
    // otherwise destroy it while it is being stored.
    pProgram->retain();
    // A program holds one name, so adding it under a second key renames it, although the first key
    // still finds it. Draw records then show the later name.
    pProgram->setName(strKey);
    auto it = m_mapPrograms.find(strKey);
    if (it != m_mapPrograms.end())
    {
        it->second->release();
        it->second = pProgram;
    }
    else
    {
        m_mapPrograms.emplace(strKey, pProgram);
    }
}

} // namespace engine
