#pragma once

#include <string>

namespace engine
{

class Node;

// A text picture of a scene tree, one node a line, indented by depth: the node's kind
// (a widget's description, otherwise its class), tag, name, position, size and
// visibility. Widgets' own renderers are left out.
class SceneTreePrinter
{
public:
    static std::string describe(const Node* pRoot);
    // The running scene's tree, or "(no running scene)".
    static std::string describeRunningScene();
    // The class of a node without its namespace, e.g. "Sprite".
    static std::string kindOf(const Node* pNode);
};

} // namespace engine
