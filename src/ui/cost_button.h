// The two styles of a button that costs money. Each replaces the tap action of the style before.
#pragma once

#include <functional>

namespace marrowfen {

class Button;

// Green: a tap runs `action`, if there is one.
void EnableBtn(Button& button, std::function<void()> action);
// Grey: a tap runs `hideAction`, if there is one, and offers the lack-money advert; unless that
// advert's cool-down is running.
void DisableBtn(Button& button, std::function<void()> hideAction);

}  // namespace marrowfen
