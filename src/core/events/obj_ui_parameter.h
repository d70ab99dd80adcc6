// Requests for a label floating over something in the world, one class for each kind. A request
// lasts for its broadcast only; the panel that shows the label copies what it needs.
//
//     EventManager::OnShowObjUI().BroadCastEvent(GetNode(), MoneyNumParameter(12.5F));
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/kinds.h"
#include "core/constants/ui_const.h"

namespace marrowfen {

class ObjUIParameter {
public:
    virtual ~ObjUIParameter() = default;

    // Fails when the request is of another kind.
    template <class Kind>
    const Kind& As() const {
        return dynamic_cast<const Kind&>(*this);
    }

    UIConst::ObjectUIType UIType;
    // Seconds that the label's main animation takes.
    float Duration;

protected:
    ObjUIParameter(UIConst::ObjectUIType type, float duration) : UIType(type), Duration(duration) {}
};

// A ring that fills.
class CircleProgressParameter final : public ObjUIParameter {
public:
    explicit CircleProgressParameter(float duration)
        : ObjUIParameter(UIConst::ObjectUIType::CircleProgress, duration) {}
};

// Need bars that fill, and then the amounts gained.
class PropertyProgressParameter final : public ObjUIParameter {
public:
    struct PropertyProgressDomain {
        StudentPropertyName name = StudentPropertyName::Default;
        float minValue = 0;
        float maxValue = 0;
        float curValue = 0;
        float targetValue = 0;
    };

    PropertyProgressParameter(std::vector<PropertyProgressDomain> domains, float duration)
        : ObjUIParameter(UIConst::ObjectUIType::PropertyProgress, duration),
          PropertyDomains(std::move(domains)) {}

    std::vector<PropertyProgressDomain> PropertyDomains;
};

// A face that stays for as long as the student's need is low.
class ExpressionParameter final : public ObjUIParameter {
public:
    ExpressionParameter(std::function<float()> value, StudentPropertyName need)
        : ObjUIParameter(UIConst::ObjectUIType::Expression, 0),
          needValue(std::move(value)),
          propertyName(need) {}

    // Asked only while the node that the face follows is alive.
    std::function<float()> needValue;
    StudentPropertyName propertyName;
};

// An amount of money that rises and fades.
class MoneyNumParameter final : public ObjUIParameter {
public:
    static constexpr float kDuration = 1.5F;

    explicit MoneyNumParameter(float amount)
        : ObjUIParameter(UIConst::ObjectUIType::MoneyNum, kDuration), value(amount) {}

    float value;
};

// A speech bubble.
class DialogBubbleParameter final : public ObjUIParameter {
public:
    static constexpr int kOutdoors = -1;

    DialogBubbleParameter(float duration, std::string dialogContent, int type)
        : ObjUIParameter(UIConst::ObjectUIType::DialogBubble, duration),
          showText(std::move(dialogContent)),
          roomType(type) {}

    std::string showText;
    // The RoomType of the room the speaker is in, or kOutdoors.
    int roomType;
};

}  // namespace marrowfen
