#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/GL.h"
#include "engine/RenderCommand.h"

namespace engine
{

class Node;

// What one draw call would have drawn.
struct DrawRecord
{
    GLenum mode = GL_TRIANGLES;
    GLuint textureName = 0;  // 0 when none was bound
    std::string texturePath; // the bound texture's file, "" for made textures
    GLenum wrapS = 0;        // the bound texture's parameters at the call
    GLenum wrapT = 0;
    GLenum minFilter = 0;
    GLenum magFilter = 0;
    std::string programName; // "" when no program was in use
    std::map<std::string, float> floatUniforms;
    BlendFunc blend;
    bool cullFace = false;
    unsigned vertexCount = 0;
    unsigned indexCount = 0;
};

// Visits a scene tree, queues the commands of its visible drawable nodes and runs them.
// Every draw call made through GL is recorded; the records of the last render stay
// readable until the next one, and a listener can watch them as they happen.
class Renderer
{
public:
    static Renderer* getInstance();
    static void destroyInstance();

    // One frame of the tree under pRoot (normally the running scene).
    void render(Node* pRoot);
    // Renders the running scene, if any.
    void renderRunningScene();
    // When on, the running scene is rendered once at the end of every frame's updates.
    void setRenderEveryFrame(bool bOn);
    bool isRenderEveryFrame() const { return m_bEveryFrame; }

    // Called by drawable nodes while visited.
    void addCommand(CustomCommand* pCommand);

    // Called by GL for each draw call.
    void recordDraw(const DrawRecord& record);
    const std::vector<DrawRecord>& getDrawRecords() const { return m_vecRecords; }
    void clearDrawRecords() { m_vecRecords.clear(); }
    void setDrawListener(std::function<void(const DrawRecord&)> listener)
    {
        m_listener = std::move(listener);
    }

    unsigned getDrawnBatches() const { return m_nDrawnBatches; }
    void addDrawnBatches(unsigned n) { m_nDrawnBatches += n; }
    unsigned long getRenderedFrames() const { return m_nFrames; }

private:
    Renderer() = default;
    void visit(Node* pNode, const AffineTransform& parent);

    std::vector<CustomCommand*> m_vecCommands;
    std::vector<Node*> m_vecDrawn;
    std::vector<DrawRecord> m_vecRecords;
    std::function<void(const DrawRecord&)> m_listener;
    unsigned m_nDrawnBatches = 0;
    unsigned long m_nFrames = 0;
    bool m_bEveryFrame = false;
    bool m_bRendering = false;
};

} // namespace engine
