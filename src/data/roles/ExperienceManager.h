#pragma once

#include <vector>

#include "framework/Singleton.h"

namespace kelvarin {

/// The one experience curve of all heroes and troops.
class ExperienceManager : public Singleton<ExperienceManager> {
public:
    /// By level, from 0: the total that a unit has to pass to leave that level.
    std::vector<int> experiences;

    void Init();

    int GetNextExperience(int lv) const { return experiences.at(static_cast<size_t>(lv)); }
    int MaxLevel() const { return static_cast<int>(experiences.size()) - 1; }
    int GetMaxExperience() const { return GetNextExperience(MaxLevel()); }
};

inline ExperienceManager& Experience() {
    return ExperienceManager::Instance();
}

}  // namespace kelvarin
