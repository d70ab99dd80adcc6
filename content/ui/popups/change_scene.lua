-- Covers the screen while the campus changes. It has no way out: it hides when the change is done.
local motion = require("lib.motion")
local sky, ui = require("lib.ui.sky"), require("lib.ui")

local icons = {}
for index, campus in ipairs(require("tables.campuses")) do
    icons[index] = "Image/MapIcon/" .. campus.id
end

local bumping = { rotation = motion.to_and_fro(0.5, { 0, 0, -3 }, { 0, 0, 3 }) }

return {
    ["Prefabs/UI/Popups/ChangeScene"] = ui.popup({
        "ChangeScene",
        bare = true,
        queued = false,
        dim = "#8CC3F5",
        on_show = "OnShowStart",
        on_shown = "OnShowFinish",
        with = {
            type = "ChangeScene", changingStr = "校车开动啦，马上就到……", MapIcons = icons,
            ChangingText = "#Changing", MapIconImg = "#MapIcon", MapName = "#MapName",
            TipText = "#TipText",
        },
        sky.wash("#3F8FEA", "#BFE8FF"),
        sky.rays({ 0.5, 0.56 }, 1000),
        sky.cloud({ 0.1, 0.7 }, nil, 220, 0.85),
        sky.cloud({ 0.92, 0.88 }, nil, 170, 0.7),
        ui.image({ "MapIcon", size = { 660, 528 }, anchor = { 0.5, 0.55 } }),
        sky.cloud({ 0.5, 0.55 }, { 270, -190 }, 240),
        ui.text({ "Next", text = "下一站", font = 34, anchor = { 0.5, 0.87 }, outline = true }),
        sky.headline({ "MapName", font = 76, anchor = { 0.5, 0.8 } }),
        ui.node({
            "Road",
            anchor = { 0.5, 0.28 },
            with = motion.endless(0.5, { Bus = bumping }),
            ui.image({ "Bus", emoji = "🚌", size = 110 }),
            ui.text({ "Changing", font = 34, size = { 620, 50 }, at = { 0, -92 } }),
        }),
        sky.tip({ 0, 56 }),
    }),
}
