-- The templates that both campuses share: the plus, the lack-of-staff tip, money and rubbish.
local s, c = require("lib.shapes"), require("lib.palette")
local area, motion = require("lib.area"), require("lib.motion")
local models, nodes = require("lib.architecture.markers"), require("baker.campus.nodes")
local rubbish = require("lib.scenery.rubbish")

local markers = {
    PLUS = "Prefabs/Campus/Plus",
    TIP = "Prefabs/Campus/StaffTip",
    MONEY = "Prefabs/Campus/MoneyPile",
}

-- A badge that lies in the plane of the screen and bobs.
local function floating(model, lettering)
    local badge = nodes.drawn("Badge", model, { moving = true })
    badge.rotation = 180
    local bob = { Float = { position = motion.to_and_fro(1.4, { 0, 0, 0 }, { 0, 0.7, 0 }) } }
    local clips = { initial = "Bob", clips = { Bob = { length = 1.4, loop = true, tracks = bob } } }
    return {
        components = { { type = "Animator", clips = clips } },
        children = {
            { name = "Float", rotation = nodes.FLAT_TO_VIEW, children = { badge, lettering } },
        },
    }
end

-- The lack-of-staff tip of a room or a building, over a spot of it.
function markers.tip(at)
    local position = nodes.position({ at[1] + 4, at[2] - 4 }, 8)
    return { name = "Tips_01", template = markers.TIP, position = position, active = false }
end

function markers.emit(baker, file)
    local function model(name, part)
        baker.emit("Models/Campus/" .. name, s.model(part), file)
        return "Models/Campus/" .. name
    end

    baker.emit(markers.PLUS, floating(model("Plus", models.plus())), file)

    local words = nodes.placed(nodes.lettering("缺少员工", 1.8, 7.4, c.white), { 1, 2.8, -0.3 })
    baker.emit(markers.TIP, floating(model("StaffTip", models.tip()), words), file)

    local pile = nodes.drawn("money", model("MoneyPile", models.money_pile()),
        { material = "Material/Indoor" })
    pile.rotation = nodes.FACING_CAMERA
    local components = nodes.tappable(area.around(0, 0, 8, 8), 4)
    table.insert(components, { type = "TapMoney", particle = "Prefabs/FX/TapMoney" })
    baker.emit(markers.MONEY, { components = components, children = { pile } }, file)

    for index, part in ipairs(rubbish) do
        local name = "Obj_" .. index - 1
        local piece = nodes.drawn(name, model("Rubbish" .. index - 1, part),
            { material = "Material/Indoor", shadow = false })
        baker.emit("Prefabs/RubbishObjs/" .. name, piece, file)
    end
end

return markers
