/*
 * Renders a scene in two passes: visit() walks the tree and lets drawable nodes queue commands,
 * then render() sorts the commands by global order and runs them. One shared instance holds the
 * queue and the draw records. Rendering every frame is a scheduler callback that looks the
 * instance up each time and unschedules itself once the mode is off or the instance is gone.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <climits>

#include "engine/Director.h"
#include "engine/Drawable.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine
{

namespace
{

Renderer* s_pInstance = nullptr;
// Target of the every-frame render; a token so a destroyed renderer leaves nothing
// dangling in the scheduler.
int s_nFrameToken = 0;

void renderFrame(float)
{
    if (s_pInstance != nullptr && s_pInstance->isRenderEveryFrame())
    {
        s_pInstance->renderRunningScene();
    }
    else
    {
        Director::getInstance()->getScheduler()->unscheduleUpdate(&s_nFrameToken);
    }
}

} // namespace

Renderer* Renderer::getInstance()
{
    if (s_pInstance == nullptr)
    {
        s_pInstance = new Renderer();
    }
    return s_pInstance;
}

void Renderer::destroyInstance()
{
    // A scheduled every-frame update is not cancelled here; renderFrame() removes it on its next
    // call.
    delete s_pInstance;
    s_pInstance = nullptr;
}

void Renderer::setRenderEveryFrame(bool bOn)
{
    m_bEveryFrame = bOn;
    Scheduler* pScheduler = Director::getInstance()->getScheduler();
    if (bOn && !pScheduler->isUpdateScheduled(&s_nFrameToken))
    {
        // Last of the frame's updates, so it sees the frame's final state.
        pScheduler->scheduleUpdate(&s_nFrameToken, INT_MAX, false, renderFrame);
    }
    else if (!bOn)
    {
        pScheduler->unscheduleUpdate(&s_nFrameToken);
    }
}

void Renderer::renderRunningScene()
{
    if (Scene* pScene = Director::getInstance()->getRunningScene())
    {
        render(pScene);
    }
}

void Renderer::addCommand(CustomCommand* pCommand)
{
    // Taken only during render(), which clears the queue when it starts, so a command added
    // earlier would be lost.
    if (pCommand != nullptr && m_bRendering)
    {
        m_vecCommands.push_back(pCommand);
    }
}

void Renderer::visit(Node* pNode, const AffineTransform& parent)
{
    if (!pNode->isVisible())
    {
        return;
    }
    AffineTransform transform = parent.concat(pNode->getNodeToParentTransform());
    const std::vector<Node*>& vecChildren = pNode->getChildren();
    std::size_t i = 0;
    for (; i < vecChildren.size() && vecChildren[i]->getLocalZOrder() < 0; ++i)
    {
        visit(vecChildren[i], transform);
    }
    if (Drawable* pDrawable = dynamic_cast<Drawable*>(pNode))
    {
        // Held until its commands ran: a drawing routine may change the tree.
        pNode->retain();
        m_vecDrawn.push_back(pNode);
        pDrawable->draw(this, transform, 0);
    }
    for (; i < vecChildren.size(); ++i)
    {
        visit(vecChildren[i], transform);
    }
}

void Renderer::render(Node* pRoot)
{
    // A drawing routine that calls render() again is turned away here, which keeps the outer
    // frame's queue and records intact.
    if (pRoot == nullptr || m_bRendering)
    {
        return;
    }
    m_vecRecords.clear();
    m_vecCommands.clear();
    m_bRendering = true;
    visit(pRoot, AffineTransform::IDENTITY);
    std::stable_sort(m_vecCommands.begin(), m_vecCommands.end(),
                     [](const CustomCommand* a, const CustomCommand* b)
                     { return a->getGlobalOrder() < b->getGlobalOrder(); });
    // Swapped out so that a routine calling addCommand() cannot grow the vector being iterated.
    // Such a command does not run; the next render clears it.
    std::vector<CustomCommand*> vecRun;
    vecRun.swap(m_vecCommands);
    for (CustomCommand* pCommand : vecRun)
    {
        pCommand->execute();
    }
    m_bRendering = false;
    ++m_nFrames;
    // Released last and from a local list, because dropping a last reference runs a node's
    // destructor, which may reach the renderer again.
    std::vector<Node*> vecDrawn;
    vecDrawn.swap(m_vecDrawn);
    for (Node* pNode : vecDrawn)
    {
        pNode->release();
    }
}

void Renderer::recordDraw(const DrawRecord& record)
{
    m_vecRecords.push_back(record);
    if (m_listener)
    {
        m_listener(record);
    }
}

} // namespace engine
