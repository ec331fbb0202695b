// Building the card bag's lists over 1,000 cards, half owned and half still to be summoned
// from chips (a third of those summonable), with the element filters "all" and one element.

#include <benchmark/benchmark.h>

#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/TableDataMgr.h"

#include "support/TableRecords.h"

namespace
{

const int CARDS = 1000;

class CCardBagWorld
{
public:
    CCardBagWorld()
    {
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CPlayer::m_pInstance = new CPlayer();
        for (int nCardId = 1; nCardId <= CARDS; ++nCardId)
        {
            CCardParam* pParam = testsupport::AddTableRecord<CCardParam>(TABLE_CARD, nCardId);
            pParam->SetHeroType(nCardId);
            pParam->SetCardKind(CCardParam::CARD_KIND_HERO);
            pParam->SetAttr(nCardId % 3 + 1);
            pParam->SetFirstStar(nCardId % 4 + 1);
            pParam->SetCardMergeNeedParam(nCardId, 30, 100);
        }
        CPlayer* pPlayer = CPlayer::m_pInstance;
        for (int nCardId = 1; nCardId <= CARDS; ++nCardId)
        {
            if (nCardId % 2 == 0)
            {
                pPlayer->GetCardContainer()->AddCard(nCardId, nCardId % 50 + 1, nCardId % 5 + 1, true,
                                                     EAddCardSource_Default);
                continue;
            }
            pPlayer->GetCardContainer()->LoadNoGetCard(nCardId);
            pPlayer->GetPropsContainer()->AddProps(nCardId, nCardId % 31, EItemSource_Default);
        }
    }

    ~CCardBagWorld()
    {
        CGameLogicMgr::DestroyInstance();
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
    }

    CCardBagWorld(const CCardBagWorld&) = delete;
    CCardBagWorld& operator=(const CCardBagWorld&) = delete;
};

void BM_CardBagLists(benchmark::State& state)
{
    CCardBagWorld world;
    CCardUIHelper* pLists = CGameLogicMgr::m_pInstance->GetCardUIHelper();
    const int nFilter = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        pLists->RefreshCardList(1, nFilter);
        benchmark::DoNotOptimize(pLists->GetCardList().data());
        benchmark::DoNotOptimize(pLists->GetChipList().data());
    }
    if (pLists->GetCardList().empty() || pLists->GetChipList().empty() || pLists->GetCallList().empty())
        state.SkipWithError("a list stayed empty");
    state.SetItemsProcessed(state.iterations() * CARDS);
}
BENCHMARK(BM_CardBagLists)->Arg(7)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
