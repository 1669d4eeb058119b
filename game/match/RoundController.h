#pragma once
#include "game/core/StaticSceneService.h"

namespace Tarvolin::Flow {

/// One round of a match. Its static fields are the round system's memory across the match's scene loads; they
/// are reset by ClearProgress.
class RoundController : public StaticSceneService<RoundController> {
public:
    /// BuildingsBank identifiers of the buildings each side chose in the first round; 0 = none chosen yet.
    static int PlayerBuildingID;
    static int EnemyBuildingID;

    /// Forgets the round system's memory of the match.
    static void ClearProgress();
};

}  // namespace Tarvolin::Flow
