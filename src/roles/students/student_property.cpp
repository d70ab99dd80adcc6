/*
 * Reckons how a student's needs rise and fall and which states follow from them. The states aren't
 * stored here: Buffs works them out from the values, and the caller keeps the list and hands it
 * back to Add and LoseAnHour. The list therefore has to be rebuilt after the values change, or
 * later gains and losses go by old states. Needs are found by their number, so the tables and
 * arrays here must keep the order of StudentPropertyName.
 */
#include "roles/students/student_property.h"

#include <algorithm>
#include <array>

namespace marrowfen {
namespace {

using Name = StudentPropertyName;

constexpr float kMax = Config::STUDENT_PORPERTY_MAX;
constexpr float kGoodFrom = kMax * Config::BUFF_GOOD_THRESHOLD;
constexpr float kBadUpTo = kMax * Config::BUFF_BAD_THRESHOLD;
constexpr float kHourlyLoss = 2;
constexpr float kGainPerBuff = 0.1F;

// Indexed by the need's number, and also the order in which SetProperty reads a list, so it must
// match ToArray.
constexpr std::array kValues{&StudentProperty::Clean, &StudentProperty::Satiety,
                             &StudentProperty::Mood, &StudentProperty::Health,
                             &StudentProperty::Study};

struct FallingNeed {
    Name name;
    Buff good;
    // Held while the need is low; it doubles the hourly loss.
    Buff bad;
    // Held, it takes a tenth off gains. For health this is the state given only at 0, so poor
    // health doubles the loss well before it lessens gains.
    Buff lowersGains;
};

// Favour looks a row up by the need's number, so the rows must stay in enum order. Study has no
// row because it doesn't fall with time.
constexpr std::array<FallingNeed, 4> kFallingNeeds{{
    {Name::Clean, Buff::GanJing, Buff::LaTa, Buff::LaTa},
    {Name::Satiety, Buff::BaoShi, Buff::JiE, Buff::JiE},
    {Name::Mood, Buff::YuYue, Buff::JuSang, Buff::JuSang},
    {Name::Health, Buff::JianKang, Buff::ShengBing, Buff::ZhongBing},
}};

bool IsNeed(Name name) {
    // Relies on the five needs being consecutive, with Clean first and Study last.
    return name >= Name::Clean && name <= Name::Study;
}

size_t IndexOf(Name name) {
    return static_cast<size_t>(name);
}

bool Holds(const std::vector<Buff>& held, Buff buff) {
    return std::find(held.begin(), held.end(), buff) != held.end();
}

// The good states less the bad ones. Study goes by mood and health.
int Favour(Name name, const std::vector<Buff>& held) {
    if (name == Name::Study) {
        // Study can therefore gain or lose up to two tenths, where the other needs move by one at
        // most.
        return Favour(Name::Mood, held) + Favour(Name::Health, held);
    }
    const FallingNeed& need = kFallingNeeds.at(IndexOf(name));
    return (Holds(held, need.good) ? 1 : 0) - (Holds(held, need.lowersGains) ? 1 : 0);
}

}  // namespace

std::optional<Name> NeedOf(SpecialAwardType award) {
    // Those awards come last, in the order of the needs.
    const auto need = static_cast<Name>(ToInt(award) - ToInt(SpecialAwardType::CleanBuff));
    return IsNeed(need) ? std::optional(need) : std::nullopt;
}

void StudentProperty::SetProperty(const std::vector<float>& values) {
    // A shorter list leaves the remaining needs as they are, and extra values are ignored.
    for (size_t i = 0; i < std::min(values.size(), kValues.size()); ++i) {
        this->*kValues[i] = values[i];
    }
}

float StudentProperty::GetPropertyValue(Name name) const {
    return IsNeed(name) ? this->*kValues[IndexOf(name)] : 0;
}

Name StudentProperty::GetMin() const {
    const std::array values{Clean, Satiety, Mood, Health};
    // The position in the array is taken as the need's number, so the array must follow the enum.
    return static_cast<Name>(std::min_element(values.begin(), values.end()) - values.begin());
}

Name StudentProperty::GetMax() const {
    const std::array values{Clean, Satiety, Mood, Health};
    return static_cast<Name>(std::max_element(values.begin(), values.end()) - values.begin());
}

std::vector<Buff> StudentProperty::Buffs() const {
    std::vector<Buff> buffs;
    for (const FallingNeed& need : kFallingNeeds) {
        const float value = GetPropertyValue(need.name);
        // Between the two thresholds a need gives no state at all.
        if (value >= kGoodFrom || value <= kBadUpTo) {
            buffs.push_back(value >= kGoodFrom ? need.good : need.bad);
        }
    }
    // The exact comparison works because Add stops losses at exactly 0. This state comes on top of
    // any low one.
    if (Mood == 0) {
        buffs.push_back(Buff::BengKui);
    }
    if (Health == 0) {
        buffs.push_back(Buff::ZhongBing);
    }
    return buffs;
}

void StudentProperty::Add(Name name, float value, const std::vector<Buff>& held) {
    if (!IsNeed(name)) {
        return;
    }
    float& need = this->*kValues[IndexOf(name)];
    if (value > 0 || name == Name::Study) {
        // A gain of 20 with the good state held becomes 22, and 18 with the bad one. Losses take
        // the other branch and aren't scaled by states.
        const float bonus = value * kGainPerBuff * static_cast<float>(Favour(name, held));
        need = std::min(need + value + bonus, kMax);
    } else {
        need = std::max(need + value, 0.0F);
    }
}

void StudentProperty::LoseAnHour(const std::vector<Buff>& held) {
    for (const FallingNeed& need : kFallingNeeds) {
        const float dirt = need.name == Name::Clean ? Config::RubbishFactor() : 1;
        // Normally 2 an hour, or 4 while the need's bad state is held. Only cleanliness also
        // depends on the rubbish factor.
        Add(need.name, -kHourlyLoss * dirt * (Holds(held, need.bad) ? 2.0F : 1.0F), held);
    }
}

}  // namespace marrowfen
