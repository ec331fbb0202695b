#pragma once

#include <memory>
#include <string>
#include <vector>

namespace testsupport
{

typedef std::vector<std::vector<std::string>> TabRows;

// The text of a data file: a line 0 with one cell per column, the column names (the first
// row given), then the data rows; CR LF line ends.
std::string TabText(const TabRows& vRows);

// A table of class T read from the rows as the registry reads a file (data from line 2).
template <class T>
std::unique_ptr<T> ReadTabRows(const TabRows& vRows)
{
    std::unique_ptr<T> pTable(new T());
    pTable->InitFromText(TabText(vRows), 1);
    pTable->ReadRows(nullptr, 2);
    return pTable;
}

} // namespace testsupport
