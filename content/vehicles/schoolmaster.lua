-- The schoolmaster, who stands about the campus and now and then takes a call about money.
local c = require("lib.palette")
local motor = require("lib.motor")
local person = require("lib.people.person")
local posing = require("lib.people.posing")
local skeleton = require("lib.people.skeleton")
local props = require("tables.props")

local clip, times = posing.clip, posing.times

local OUTFIT = {
    style = "balding", hair = person.HAIR.grey, top = c.charcoal, bottom = c.charcoal,
    shoes = c.walnut, wears = { "tie", "glasses", "moustache", "badge", "coat" }, accent = c.red,
}
local HANDS_BEHIND = { hands = { 0.3, 1.65, -0.68 }, chest = { -5, 0, 0 } }

local CLIPS = motor.by_status("Survey", {
    Survey = clip(6, HANDS_BEHIND, { { head = { -8, -40, 0 } }, { head = { -8, 40, 0 } } }),
    Nod = clip(2.4, HANDS_BEHIND, {
        { turn = { -3, 0, 0 }, head = { -12, 0, 0 } }, { turn = { 3, 0, 0 }, eyes = 0 },
    }),
    Exercise = clip(5, { feet = { 0.55, 0, 0 }, head = { -8, 0, 0 } }, {
        {
            r = {
                1.6, 2.8, 0.5 }, l = { -0.2, 2, 0.75 }, hips = { 0.2, -0.25, 0 },
                    chest = { 0, 25, 0,
            },
        },
        { hands = { 0.5, 2.4, 1.1 } },
        { l = { 1.6, 2.8, 0.5 }, r = { -0.2, 2, 0.75 }, hips = { -0.2, -0.25, 0 },
            chest = { 0, -25, 0 } },
        { hands = { 0.6, 1.7, 0.7 }, eyes = 0 },
    }),
    Read = clip(2, { r = { 0.3, 2.4, 1.1 }, r_grip = { 25, 0, 0 }, head = { 6, 0, 0 } },
        { { l = { 0.1, 2.5, 0.9 } }, { l = { 0.15, 2.7, 0.95 } } }),
    Call = clip(1.6, { r = { 1.05, 3, 0.3 }, r_grip = { -20, 80, 0 }, head = { -10, 0, -8 } },
        times(2, { l = { 1.15, 3.6, 0.35 }, mouth = "grin" }, { l = { 1.6, 3.1, 0.35 } })),
}, { "Survey", "Nod", "Exercise", "Read", "Call" })
CLIPS.fade = 0.3

local function find(node, name)
    local found = node.name == name and node
    for _, child in ipairs(node.children or {}) do
        found = found or find(child, name)
    end
    return found
end

local figure = person.figure("Models/People/XiaoZhang", "Material/Staff/XiaoZhang", CLIPS)
figure.scale = 1.25
table.insert(find(figure, skeleton.bone("Hand", "R")).children, {
    name = "CellPhone", template = skeleton.prop_path(props.phone), active = false,
})
table.insert(figure.children, motor.offer_sign(5.8))
table.insert(figure.components, { type = "BoxCollider", center = { 0, 4, 0 }, size = { 4, 8, 4 } })
motor.offering({
    type = "AdsSchoolMaster", behaviourType = "Schoolmaster", aniArriveName = "Call",
    callSound = "DianHua", cellPhone = "#CellPhone",
    stands = {
        { map = "QingBei", position = { 74.04, 0.27, 13.27 } },
        { map = "ChuShi", position = { 73.24, 0, -261.88 } },
    },
}, figure.components)
-- Towards the camera.
figure.rotation = 135

return {
    ["Models/People/XiaoZhang"] = person.model({ OUTFIT }),
    ["Material/Staff/XiaoZhang"] = person.material(OUTFIT),
    ["Prefabs/AdsObjs/SchoolMasters/XiaoZhang"] = { children = { figure } },
}
