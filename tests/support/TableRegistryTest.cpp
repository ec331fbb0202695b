/*
 * Gives each test its own file roots and an empty table manager, then lets it write the files that
 * the tables are read from.
 */
#include "support/TableRegistryTest.h"

#include "engine/FileUtils.h"
#include "tables/TableDataMgr.h"

namespace testsupport
{

void TableRegistryTest::SetUp()
{
    // A new instance carries over no roots or search paths from an earlier test.
    engine::FileUtils::destroyInstance();
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(m_dir.sub("res"));
    pFiles->setDataRoot(m_dir.sub("data"));
    CTableDataMgr::DestroyInstance();
    CTableDataMgr::m_pInstance = new CTableDataMgr();
}

void TableRegistryTest::TearDown()
{
    CTableDataMgr::DestroyInstance();
    engine::FileUtils::destroyInstance();
}

CTableDataMgr& TableRegistryTest::Tables()
{
    return *CTableDataMgr::m_pInstance;
}

void TableRegistryTest::WriteData(const std::string& strName, const TabRows& vRows)
{
    m_dir.writeFile("res/Data/" + strName + ".tab", TabText(vRows));
}

void TableRegistryTest::WriteResource(const std::string& strPath, const std::string& strContent)
{
    m_dir.writeFile("res/" + strPath, strContent);
}

void TableRegistryTest::UseResourceRoot(const std::string& strRoot)
{
    // Replaces the search paths as well, leaving strRoot as the only one, so files in the old root
    // are no longer found through them.
    engine::FileUtils::getInstance()->setResourceRoot(strRoot);
    engine::FileUtils::getInstance()->setSearchPaths({strRoot});
}

} // namespace testsupport
