/*
 * Loads the tables for strengthening and punching, which share one row layout, and scales their
 * base figures by the level or the sockets that a piece already has.
 */
#include "data/items/DuanzaoManager.h"

#include "engine/core/Math.h"

namespace kelvarin {

void DuanzaoManager::Init() {
    const auto read = [](const Row& row) { return QianghuaData{row[1].Int(), row[2].Int(), row[3].Int()}; };
    qianghuaDatas.Load(read);
    dakongDatas.Load(read);
}

int DuanzaoManager::QianghuaRate(int rate, int qianghuaLevel) const {
    // Multiplying before dividing keeps the precision: a rate of 50 at level 5 gives 15 * 50 / 20
    // = 37. At level 20 nothing is left.
    return Product(qianghuaMax - qianghuaLevel, rate) / qianghuaMax;
}

int DuanzaoManager::QianghuaTiekuang(int tiekuangCount, int qianghuaLevel) const {
    return Product(tiekuangCount, qianghuaLevel + 1);
}

int DuanzaoManager::GetDakongSuccessRate(int rate, int slotCount) const {
    constexpr float shares[slotMax] = {1, 0.9f, 0.8f, 0.6f, 0.4f};
    // The bounds test guards the array. A rate of 50 with two sockets gives 40, and a piece with
    // five gets 0.
    return slotCount >= 0 && slotCount < slotMax ? ToInt(ToFloat(rate) * shares[slotCount]) : 0;
}

int DuanzaoManager::DakongTiekuangCount(int tiekuangCount, int slotDatasCount) const {
    return Product(tiekuangCount, slotDatasCount + 1);
}

}  // namespace kelvarin
