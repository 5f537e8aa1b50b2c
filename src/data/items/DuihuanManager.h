#pragma once

#include "data/Table.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// One trade: `count` of `needItemId` buy `itemCount`, and at least one, of `duihuanItemId`.
struct DuihuanData {
    int duihuanId = 0;
    int duihuanItemId = 0;
    int needItemId = 0;
    int count = 0;
    int itemCount = 0;
};

/// The table of exchanges.
class DuihuanManager : public Singleton<DuihuanManager> {
public:
    enum class Outcome { Done, TooFew, NoRoom };

    void Init();

    const Table<DuihuanData>& DuihuanDatas() const { return _duihuanDatas; }
    /// Null for an unknown id.
    const DuihuanData* GetDuihuanData(int duihuanId) const { return _duihuanDatas.Find(duihuanId); }

    /// Makes the trade once, or changes nothing. Equipment comes as 传说.
    Outcome Trade(const DuihuanData& trade) const;

private:
    Table<DuihuanData> _duihuanDatas{"Duihuan"};
};

inline DuihuanManager& Duihuan() {
    return DuihuanManager::Instance();
}

}  // namespace kelvarin
