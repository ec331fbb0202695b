#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/TabFixture.h"
#include "support/TempDir.h"

class CTableDataMgr;

namespace testsupport
{

// A fresh table registry as the root instance, over a resource folder of its own (empty
// until files are written) and a data folder of its own. Both go at the end of the test.
class TableRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CTableDataMgr& Tables();
    // Writes "Data/" + name + ".tab" into the resource folder.
    void WriteData(const std::string& strName, const TabRows& vRows);
    // Writes a file at a path inside the resource folder.
    void WriteResource(const std::string& strPath, const std::string& strContent);
    void UseResourceRoot(const std::string& strRoot);

    TempDir m_dir;
};

} // namespace testsupport
