/*
 * Fills the experience curve from the "Experience" table, where a row's position is its level.
 */
#include "data/roles/ExperienceManager.h"

#include "data/Row.h"

namespace kelvarin {

void ExperienceManager::Init() {
    experiences.clear();
    Row::ForEach("Experience", [this](const Row& row) { experiences.push_back(row[1].Int()); });
}

}  // namespace kelvarin
