#include "battle/effects/AnimationManager.h"

#include "engine/core/Lists.h"
#include "engine/templates/Template.h"
#include "engine/world/Animation.h"
#include "engine/world/SpriteRenderer.h"

namespace kelvarin {

void AnimationManager::LoadAnimationCsv() {
    _skillAnimationDatas.Load([](const Row& row) {
        return AnimationData{
            .animationId = row[0].Int(),
            .animationName = row[1].Text(),
            .actionFrame = row[2].Int(),
            .skillLayoutType = row[3].Enum<SkillLayoutType>(),
            .skillPosition = row[4].Enum<SkillPosition>(),
            .skillAnimationType = row[5].Enum<SkillAnimationType>(),
        };
    });
}

AnimationPlayer& AnimationManager::CreateAnimationPlayer(int animationId, Node& parent) {
    if (AnimationPlayer* player = _animationPlayerPool[animationId].Take()) {
        player->GetNode().SetParent(parent);
        player->GetNode().position = {0, 0};
        return *player;
    }
    Node& node = Instantiate("Prefabs/Animation/Skill/" + GetAnimationData(animationId).animationName, parent);
    node.SetActive(false);
    auto& player = node.Get<AnimationPlayer>();
    player.Init(animationId);
    return player;
}

void AnimationManager::EnterAnimationPlayerPool(int animationId, AnimationPlayer& animationPlayer) {
    animationPlayer.GetNode().SetActive(false);
    if (Node* effect = Effect()) animationPlayer.GetNode().SetParent(*effect);
    _animationPlayerPool[animationId].Put(animationPlayer);
}

bool AnimationManager::IsInPool(const AnimationPlayer& animationPlayer) const {
    const auto found = _animationPlayerPool.find(animationPlayer.AnimationId());
    return found != _animationPlayerPool.end() && found->second.Contains(animationPlayer);
}

void AnimationManager::Reset() {
    Node* effect = Effect();
    if (!effect) return;
    for (AnimationPlayer* player : effect->GetComponentsInChildren<AnimationPlayer>())
        if (player->GetNode().IsActive() && !IsInPool(*player))
            EnterAnimationPlayerPool(player->AnimationId(), *player);
}

void AnimationManager::Clear() {
    _animationPlayerPool.clear();
    _effect = {};
}

int AnimationManager::PlayCurrentFrame(const AnimationState& state) {
    return ToInt(state.normalizedTime * (state.clip->length / (1 / state.clip->frameRate)));
}

bool AnimationManager::PlayOver(Animation& animation, std::string_view stateName) {
    return animation.State(stateName).normalizedTime >= 1 || !animation.IsPlaying();
}

void AnimationPlayer::Init(int animationId) {
    _animationId = animationId;
    _animation = &Get<Animation>();
    const AnimationData& data = Animations().GetAnimationData(animationId);
    _actionFrame = data.actionFrame;
    SetLayout(data.skillLayoutType);
}

void AnimationPlayer::SetLayout(SkillLayoutType layoutType) {
    for (SpriteRenderer* renderer : GetNode().GetComponentsInChildren<SpriteRenderer>())
        renderer->SetLayer(Name(layoutType));
}

void AnimationPlayer::Play(const EffectAction& action) {
    _action = action;
    _isAction = false;
    GetNode().SetActive(true);
    _animation->Play();
}

void AnimationPlayer::Update() {
    if (!_isAction) {
        if (AnimationManager::PlayCurrentFrame(_animation->DefaultState()) < _actionFrame) return;
        _isAction = true;
        // The action may put this player back in the pool, so it runs from a copy.
        std::exchange(_action, {})();
        if (IsDestroyed()) return;
    }
    if (AnimationManager::PlayOver(*_animation, _animation->DefaultState().clip->name))
        Animations().EnterAnimationPlayerPool(_animationId, *this);
}

}  // namespace kelvarin
