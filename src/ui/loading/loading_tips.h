// The tip line of a loading screen. It advises on the needs that the students lack, in turn, or
// else shows one general tip.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace marrowfen {

class Text;

class LoadingTips : public Component {
public:
    static void Describe(Fields<LoadingTips>& fields);

protected:
    // Chooses afresh, in place of any earlier tips.
    void LoadTips();

private:
    void SetTip(const std::string& key) const;
    Routine SetTips(std::vector<std::string> keys);

    Ref<Text> TipText;
    RoutineHandle _cycle;
};

}  // namespace marrowfen
