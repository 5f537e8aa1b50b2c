#pragma once

#include "data/skills/HaloData.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// Puts halos into words.
class HaloManager : public Singleton<HaloManager> {
public:
    std::string HaloText(const HaloItem& haloItem) const;
    /// Whom a halo counts.
    std::string HaloTargetText(const HaloData& haloData) const;
};

inline HaloManager& Halos() {
    return HaloManager::Instance();
}

}  // namespace kelvarin
