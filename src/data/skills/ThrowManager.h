/*
 * Keeps the projectile table and the atlas of their pictures behind one shared instance, where
 * speed and name are both read through `GetThrowData`. `Init` has to run before any lookup, since
 * it fills the table.
 */
#pragma once

#include "data/Table.h"
#include "data/skills/ThrowData.h"
#include "engine/assets/Resources.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// The table of projectiles.
class ThrowManager : public Singleton<ThrowManager> {
public:
    Table<AnyThrowData> throwDatas{"Throw"};

    void Init() { LoadThrowCsv(); }
    void LoadThrowCsv();

    const ThrowData& GetThrowData(int throwId) const;
    float GetThrowSpeed(int throwId) const { return GetThrowData(throwId).speed; }
    // Refers to the string inside the table, so copy it if it must outlast a reload.
    const std::string& ThrowName(int throwId) const { return GetThrowData(throwId).throwName; }
    const Sprite& GetThrowSprite(int throwId) const;

private:
    SpriteAtlas _atlas{"Textures/Throw"};
};

inline ThrowManager& Throws() {
    return ThrowManager::Instance();
}

}  // namespace kelvarin
