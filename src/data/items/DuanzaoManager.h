#pragma once

#include "data/Table.h"
#include "data/items/ItemData.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// What strengthening or punching a piece of one quality takes, before its level or its sockets have their say.
struct QianghuaData {
    /// The stone that one attempt uses up.
    int itemId = 0;
    int tiekuangCount = 0;
    int rate = 0;
};

/// The forge's prices and odds. Chances are in percent.
class DuanzaoManager : public Singleton<DuanzaoManager> {
public:
    static constexpr int qianghuaMax = 20;
    static constexpr int slotMax = 5;
    /// The soul stones that setting a gem takes, by the gem's quality.
    static constexpr ByLevel<int> xiangqianDatas{10, 20, 50, 100, 150, 200};
    /// A price list for combining that is not in force: every combination takes `hechengHunshi`.
    static constexpr ByLevel<int> hechengDatas{10, 20, 50, 80, 100, 150};
    static constexpr int hechengHunshi = 10;

    Table<QianghuaData, ItemLevel> qianghuaDatas{"Qianghua"};
    Table<QianghuaData, ItemLevel> dakongDatas{"Dakong"};

    void Init();

    const QianghuaData& GetQianghuaData(ItemLevel itemLevel) const { return qianghuaDatas[itemLevel]; }
    int QianghuaRate(int rate, int qianghuaLevel) const;
    int QianghuaTiekuang(int tiekuangCount, int qianghuaLevel) const;

    const QianghuaData& GetDakongData(ItemLevel itemLevel) const { return dakongDatas[itemLevel]; }
    int GetDakongSuccessRate(int rate, int slotCount) const;
    int DakongTiekuangCount(int tiekuangCount, int slotDatasCount) const;

    int GetXiangqianHunshiCount(ItemLevel itemLevel) const { return GetXiangqianData(itemLevel); }
    int GetXiangqianData(ItemLevel itemLevel) const { return xiangqianDatas.at(Index(itemLevel)); }
    int GetHechengHunshiCount(ItemLevel itemLevel) const { return GetHechengData(itemLevel); }
    int GetHechengData(ItemLevel itemLevel) const { return hechengDatas.at(Index(itemLevel)); }
};

inline DuanzaoManager& Duanzao() {
    return DuanzaoManager::Instance();
}

}  // namespace kelvarin
