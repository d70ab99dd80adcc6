-- The special events of content/events/: their two tables, and three banners for each.
local actions = require("tables.actions")
local awards = require("lib.event_awards")
local banner = require("lib.banner")
local catalogue = require("baker.catalogue")
local ids = require("lib.ids")
local roles = require("tables.roles")
local art = require("lib.ui.art")

local STEPS = { "normal", "success", "fail" }
local SUCCESS_COLOR, FAIL_COLOR = "#FFC23D", "#7F8BB0"
local FISH_POSES = { normal = "wave", success = "cheer", fail = "slump" }
-- What hangs over students in that pose.
local MARKS = { punch = "💢", scold = "💢", sob = "💦" }
local BUFFS_FROM = awards.takings.id

local function cast_of(event, step)
    local picture = event.picture
    if not event.students then
        local pose = FISH_POSES[step]
        return {
            banner.person(picture.cast[1], pose, -50, -20),
            banner.person("fish", pose, 100, 32),
        }
    end
    local pose = ({ normal = picture.pose, success = "cheer", fail = "sob" })[step]
    local cast, count = {}, #picture.cast
    for index, who in ipairs(picture.cast) do
        local side = index - (count + 1) / 2
        local turn = step == "normal" and count == 2 and 90 or 25
        cast[index] = banner.person(who, pose, 30 + side * (count == 2 and 140 or 108), side * turn)
    end
    return cast
end

local function banner_of(event, step)
    local picture = event.picture
    local item = assert(catalogue.items[picture.item], "there is no such item")
    local color = ({ normal = picture.color, success = SUCCESS_COLOR, fail = FAIL_COLOR })[step]
    return banner.picture(color, {
        step == "fail" and banner.rain() or banner.rays(30, -20),
        step == "success" and banner.confetti(),
    }, {
        { snapshot = { template = catalogue.template(item, 3), pitch = 18 }, size = 176,
            at = { -182, -22 } },
        cast_of(event, step),
        banner.bubble(event[step].emoji, 214, 70),
        step == "normal" and MARKS[picture.pose]
            and art.emoji(MARKS[picture.pose], 44, { 30 - #picture.cast % 2 * 70, 96 }) or false,
    })
end

local function award_list(list, wording)
    local entries = {}
    for index, award in ipairs(assert(list[1] and list, "a step has no award")) do
        local name, value = table.unpack(award)
        local text = awards[name] and awards[name][wording]
        assert(text, ("%s is nothing as a %s"):format(name, wording))
        assert((value < 0) == (wording == "penalty"), "a penalty is negative, and nothing else is")
        entries[index] = ("%d|%s|%s"):format(awards[name].id, value, text)
    end
    return entries
end

local function note(text)
    return { "0|0|" .. text }
end

local function is_staffed(building)
    for _, role in ipairs(roles) do
        for _, name in ipairs(role.buildings or {}) do
            if name == building then
                return true
            end
        end
    end
    return false
end

local function grants_buff(event)
    local is_buff = awards[event.success.awards[1][1]].id >= BUFFS_FROM
    for _, award in ipairs(event.success.awards) do
        assert((awards[award[1]].id >= BUFFS_FROM) == is_buff,
            "the advert button doubles either a sum or a time, so do not mix buffs with gifts")
    end
    return is_buff
end

local function place_of(name)
    return assert(catalogue.buildings[name], "there is no such building").name
end

local function good_row(event)
    local places = {}
    for index, name in ipairs(event.buildings) do
        assert(is_staffed(name), name .. " has no staff, so the fish would never come")
        places[index] = place_of(name)
    end
    return {
        buildingIds = catalogue.ids(event.buildings, catalogue.buildings),
        normal = { awardList = note(("去%s，点一下锦鲤"):format(table.concat(places, "或"))) },
        success = {
            awardList = award_list(event.success.awards, "gift"),
            adBtnText = grants_buff(event) and "时长翻倍" or "双倍领取",
        },
        fail = { awardList = note("锦鲤还没游远"), adBtnText = "叫它回来" },
    }
end

local function bad_row(event)
    local played = {}
    for index, action in ipairs(event.students) do
        played[index] = assert(actions[action], "there is no such action").id
    end
    return {
        roleID = ids.role.student, roleCount = #played, roleActions = table.concat(played, ","),
        buildingId = catalogue.buildings[event.building].id,
        normal = { awardList = note(("去%s，点一下红色感叹号"):format(place_of(event.building))) },
        success = { awardList = award_list(event.success.awards, "thanks"), adBtnText = "双倍领取" },
        fail = { awardList = award_list(event.fail.awards, "penalty"), adBtnText = "免除损失" },
    }
end

return function(baker)
    local count = 0
    local function emit_event(event, file, row)
        count = count + 1
        row.id = count
        for index, step in ipairs(STEPS) do
            local told, dialog = event[step], row[step]
            dialog.title, dialog.des, dialog.okBtnText = told.title, told.story, told.button
            assert(told.title and told.story and told.button, "a step lacks one of its texts")
            dialog.imageId = count * 10 + index
            baker.emit("Image/SpecialImage/banner_" .. dialog.imageId, banner_of(event, step), file)
        end
        return row
    end

    for _, kind in ipairs({ { "good", good_row }, { "bad", bad_row } }) do
        local folder, row_of = table.unpack(kind)
        local rows = {}
        for event, file in baker.each("events/" .. folder) do
            local ok, row = pcall(function() return emit_event(event, file, row_of(event)) end)
            if ok then
                rows[#rows + 1] = row
            else
                baker.complain(file, "%s", row)
            end
        end
        baker.emit(("Config/%sSpecialConfig"):format(folder), rows, "content/events/" .. folder)
    end
end
