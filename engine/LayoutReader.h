#pragma once

#include <string>

#include "engine/Widget.h"

namespace engine
{

// Builds widget trees from layout files ("UI/" + name + ".ExportJson"; the format is in
// engine/FORMATS.md). Unknown fields are ignored and an unknown widget class is read
// as a plain widget with its children. A file that cannot be read, is not JSON or has
// no root widget yields null and one line on the engine log.
class LayoutReader
{
public:
    // A new tree (autoreleased), or null.
    static Widget* widgetFromJsonFile(const std::string& strFile);
    // The same from text; strSource names it in the log line.
    static Widget* widgetFromJsonText(const std::string& strText, const std::string& strSource);
};

} // namespace engine
