-- Spoils the real content in one way at a time, and expects the baker to name the file and the
-- fault. Run from the project's root.
package.path = "content/?.lua;tools/?.lua;" .. package.path

local STEPS = { "campuses", "cards", "events", "items", "rooms", "tables", "tasks" }
local CHECKS = {
    "login_rewards", "prices", "room_layouts", "staffing", "tables", "tasks", "visits",
}

local function find(list, name)
    for _, entry in ipairs(list) do
        if entry[1] == name then
            return entry
        end
    end
    error("the content no longer has " .. name)
end

local function role(name)
    return find(require("tables.roles"), name)
end

local function times(name)
    return find(require("tables.timetables").campuses[1], name)
end

-- What the complaint must contain, and how to earn it.
local CASES = {
    ["timetables.lua: sleep must run past midnight"] = function()
        times("sleep").hours = { { 0, 6 } }
    end,
    ["meals has staff, so it must not run past midnight"] = function()
        times("meals").open = { 6, 1 }
    end,
    ["canteen hires both cook and server"] = function() role("server").fee = 1 end,
    ["the supervisor is given work, but is never spawned"] = function()
        role("supervisor").buildings = { "dormitory" }
    end,
    ["nobody works in a room of the type shop"] = function()
        role("cashier").buildings = nil
        require("events.good.free_bottle").buildings = { "canteen" }
    end,
    ["till.lua: needs one point for the cashier, not 2"] = function()
        require("items.till").points[1].role = "cashier"
    end,
    ["the courier's action must play once"] = function()
        require("tables.actions").hand_over.once = nil
    end,
    ["actions.lua: nothing has the id 114"] = function() require("tables.actions").photo = nil end,
    ["texts.lua: nothing has the id 10"] = function() require("tables.texts")[10] = nil end,
    ["texts.lua: nothing has the id 17"] = function() require("tables.texts")[17] = nil end,
    ["graduate has no lines for anywhere"] = function()
        find(require("tables.bubbles"), "graduate").room = "shop"
    end,
    ["can bring a price to nothing"] = function()
        find(require("tables.cards"), "砍价之王").bonus = { 0.5, 0.1 }
    end,
    ["there is no action called snore"] = function()
        require("items.bed").points[1].action = "snore"
    end,
    ["bedroom.lua: bed at -3.5, 7.1 overlaps bed"] = function()
        require("rooms.bedroom").items[1].back = -5
    end,
    -- The counters then run from wall to wall, with the courier's side cut off.
    ["point 2 of parcel_counter at -0.9, 4.4 cannot be walked to"] = function()
        local room = require("rooms.parcel_room")
        table.insert(room.items, { "parcel_counter", at = { -5.6, 4.4 }, turn = 180 })
    end,
    ["shop_floor.lua: till must start at level 1"] = function()
        find(require("rooms.shop_floor").items, "till").level = nil
    end,
    ["gate has no staff, so the fish would never come"] = function()
        require("events.good.old_boy").buildings = { "gate" }
    end,
    ["diamond is nothing as a penalty"] = function()
        require("events.bad.homesick").fail.awards = { { "diamond", -5 } }
    end,
    ["login_rewards.lua: day 2 names no card"] = function()
        require("tables.login_rewards")[2].card = 999
    end,
    -- Only the third dormitory's factors take it over the limit.
    ["content/rooms: 寝室 comes to cost 15625000 on campus 1"] = function()
        require("rooms.bedroom").cost = 100000
    end,
    ["content/items: 双层床 comes to cost 12150000 on campus 2"] = function()
        require("items.bed").cost = { 100, 8100000 }
    end,
    ["bench.lua: level 2 gives no more than level 1"] = function()
        require("items.bench").earns = nil
    end,
    ["bed.lua: level 2 costs no more than level 1"] = function()
        require("items.bed").cost = { 100, 100 }
    end,
    -- The stars for the second campus have not been earned by then.
    ["academy.lua: task 50 cannot be done"] = function()
        require("tasks.academy")[50] = { "", unlock = 2, money = 1 }
    end,
    ["dormitory.lua: water_room must come with the building"] = function()
        require("buildings.dormitory").comes_with = 2
    end,
}

local builtin = {}
for name in pairs(package.loaded) do
    builtin[name] = true
end

local function complaints_after(spoil)
    for name in pairs(package.loaded) do
        package.loaded[name] = builtin[name] and package.loaded[name] or nil
    end
    spoil()
    local baker = require("baker.baker")
    for _, stage in ipairs({ { "steps", STEPS }, { "checks", CHECKS } }) do
        for _, name in ipairs(#baker.complaints == 0 and stage[2] or {}) do
            dofile(("tools/baker/%s/%s.lua"):format(stage[1], name))(baker)
        end
    end
    return table.concat(baker.complaints, "\n")
end

local untouched = complaints_after(function() end)
assert(untouched == "", untouched)

local passed = true
for expected, spoil in pairs(CASES) do
    local complaints = complaints_after(spoil)
    if not complaints:find(expected, 1, true) then
        print(("expected: %s\n     got: %s"):format(expected, complaints))
        passed = false
    end
end
os.exit(passed)
