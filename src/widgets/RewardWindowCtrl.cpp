/*
 * Binds the pop-in to its own node and restarts it before the node becomes active, so that the
 * part does not appear at its old size.
 */
#include "widgets/RewardWindowCtrl.h"

#include "engine/scene/Node.h"

namespace kelvarin {

void RewardWindowCtrl::Show() {
    _popIn.Bind(GetNode());
    _popIn.Start();
    GetNode().SetActive(true);
}

}  // namespace kelvarin
