-- Refuses login rewards that the pop-up's tiles could not show.
local cards = require("tables.cards")
local rewards = require("tables.login_rewards")

local FILE = "content/tables/login_rewards.lua"
local DAYS, CARD_DAYS = 7, { [2] = true, [7] = true }

return function(baker)
    if #rewards ~= DAYS then
        baker.complain(FILE, "needs %d days, not %d", DAYS, #rewards)
    end
    for day, reward in ipairs(rewards) do
        local is_card = reward[1] == "card"
        if is_card ~= (CARD_DAYS[day] or false) then
            baker.complain(FILE, "day %d %s be a card", day, is_card and "cannot" or "must")
        elseif is_card and not cards[reward.card] then
            baker.complain(FILE, "day %d names no card", day)
        end
    end
end
