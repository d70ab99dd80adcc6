-- What people hold and carry. A prop is written upright with its origin in the fist (or at the
-- waist, or the neck); a clip's grip then turns it. They are oversized, to be told apart from afar.
local s, c = require("lib.shapes"), require("lib.palette")
local skeleton = require("lib.people.skeleton")
local names = require("tables.props")

-- Props that the code names itself.
local FIXED = {
    suitcase = "Dj_005_RHAND_LGXIANG", sack = "Dj_006_SPINE_MADAI", broom = "Dj_012_LHAND_SAOBA",
    bell = "Dj_046_LHAND_ZHONG", mortarboard = "Dj_050_HEAD_LIMAO",
}
local SIX = { sides = 6 }
local ALONG_X = { sides = 6, rotation = { 0, 0, 90 } }

local function stick(radius, from, to, color)
    return s.rod(radius, { 0, from, 0 }, { 0, to, 0 }, color)
end

-- A handle that points forward.
local function handle(length, color)
    return s.rod(0.07, { 0, 0, -0.25 }, { 0, 0, length }, color)
end

local function blob(radius, at, color)
    return s.sphere(radius, at, color, { sides = 6, rings = 3 })
end

local function bowl(radius, at, color, filling)
    return s.move(at, {
        s.lathe({ { 0, 0 }, { radius * 0.55, 0 }, { radius, radius * 0.65 } }, nil, color),
        s.dome({ radius, radius * 0.25, radius }, { 0, radius * 0.62, 0 }, filling, { rings = 1 }),
    })
end

-- A flat blade that points forward, edge down.
local function blade(outline, color)
    return s.cutout(outline, 0.05, nil, color, { rotation = -90 })
end

local PROPS = {
    suitcase = {
        stick(0.06, -0.55, 0, c.iron),
        s.box({ 1.05, 1.25, 0.55 }, { 0, -1.75, 0 }, c.coral, { bevel = 0.1, round = 0.12 }),
        s.box({ 1.09, 0.16, 0.59 }, { 0, -1.15, 0 }, c.cream),
        s.cylinder({ 0.15, 1.15 }, { 0.575, -1.78, 0 }, c.charcoal, ALONG_X),
    },
    sack = {
        s.sphere({ 0.85, 0.85, 0.68 }, { 0.15, 0.8, -1.1 }, c.blue),
        s.lathe({ { 0.87, -0.16 }, { 0.87, 0.16 } }, { 0.15, 0.8, -1.1 }, c.white,
            { scale = { 1, 1, 0.8 } }),
        s.rod(0.16, { 0.3, 1.4, -0.85 }, { 0.55, 1.3, 0.3 }, c.red),
    },
    broom = {
        stick(0.06, -1.5, 0.6, c.wood),
        s.box({ 1.2, 0.8, 0.3 }, { 0, -2.15, 0 }, c.yellow, { taper = { 0.3, 0.7 } }),
        s.box({ 0.5, 0.16, 0.3 }, { 0, -1.48, 0 }, c.red),
    },
    bell = {
        stick(0.07, -0.2, 0.3, c.walnut),
        s.lathe({ { 0, 0.2 }, { 0.24, 0.3 }, { 0.3, 0.68 }, { 0.46, 0.85 }, { 0, 0.7 } }, nil,
            c.gold),
    },
    mortarboard = s.group({ at = { 0, 1.38, -0.05 }, rotation = { -16, 0, 0 } }, {
        s.cylinder({ 0.86, 0.42 }, nil, c.navy, { top = 0.74 }),
        s.box({ 1.6, 0.09, 1.6 }, { 0, 0.42, 0 }, c.indigo, { rotation = 45 }),
        s.rod(0.04, { 0, 0.54, 0 }, { 0.58, 0.54, 0.58 }, c.gold),
        s.cone({ 0.13, 0.6 }, { 0.6, -0.03, 0.6 }, c.gold, { sides = 4 }),
    }),

    tray = s.move({ -0.5, 0.12, 0.3 }, {
        s.box({ 1.4, 0.08, 0.9 }, nil, c.steel),
        s.dome(0.27, { -0.36, 0.08, 0 }, c.white, SIX),
        s.dome({ 0.24, 0.16, 0.18 }, { 0.3, 0.08, 0.2 }, c.green, SIX),
        s.dome({ 0.26, 0.18, 0.18 }, { 0.3, 0.08, -0.2 }, c.terracotta, SIX),
    }),
    parcel = s.move({ -0.5, -0.1, 0.25 }, {
        s.box({ 1.05, 0.75, 0.85 }, nil, c.cardboard, { solid = true }),
        s.box({ 0.22, 0.77, 0.89 }, nil, c.cream),
    }),
    shopping_bag = {
        stick(0.04, -0.35, 0, c.white),
        s.box({ 0.4, 0.75, 0.8 }, { 0, -1.05, 0 }, c.rose),
        s.box({ 0.2, 0.3, 0.25 }, { 0, -0.35, 0.22 }, c.lime),
    },
    phone = {
        s.box({ 0.42, 0.72, 0.08 }, { 0, -0.05, 0.1 }, c.charcoal, { solid = true }),
        s.panel({ 0.34, 0.56 }, { 0, 0.04, 0.04 }, c.screen, { rotation = 180, glow = true }),
    },
    toothbrush = {
        s.rod(0.05, { 0.25, 0, 0 }, { -0.6, 0, 0 }, c.blue),
        blob(0.14, { -0.55, 0, -0.04 }, c.white),
    },
    mug = s.cylinder({ 0.22, 0.48 }, { 0.05, -0.05, 0.2 }, c.coral, SIX),
    pen = {
        stick(0.06, -0.2, 0.65, c.yellow),
        s.cone({ 0.06, 0.16 }, { 0, -0.2, 0 }, c.charcoal, { sides = 4, rotation = { 180, 0, 0 } }),
    },
    book = s.move({ 0.55, -0.1, 0.2 }, s.mirror(s.group({ rotation = 16 }, {
        s.box({ 0.64, 0.85, 0.05 }, { 0.32, 0, 0.04 }, c.red, { solid = true }),
        s.box({ 0.58, 0.77, 0.09 }, { 0.29, 0.04, -0.03 }, c.white),
    }))),
    pointer = { stick(0.045, -0.2, 1.6, c.wood), blob(0.1, { 0, 1.6, 0 }, c.red) },
    test_tube = { stick(0.11, -0.25, 0.3, c.rose), stick(0.115, 0.3, 0.6, c.window) },
    flask = s.move({ 0.1, -0.15, 0.2 }, {
        s.cylinder({ 0.38, 0.45 }, nil, c.lime, { top = 0.17, sides = 6 }),
        s.cylinder({ 0.15, 0.3 }, { 0, 0.45, 0 }, c.window, SIX),
    }),
    microphone = { stick(0.08, -0.3, 0.35, c.charcoal), blob(0.2, { 0, 0.46, 0 }, c.rose) },
    brush = { stick(0.05, -0.25, 0.75, c.wood), blob({ 0.1, 0.2, 0.1 }, { 0, 0.85, 0 }, c.blue) },
    palette = s.move({ 0, 0.2, 0.25 }, {
        s.cylinder({ 0.55, 0.05 }, nil, c.pale_wood),
        s.around(4, function(index)
            return s.disc(0.14, { 0, 0.07, 0.32 }, ({ c.red, c.yellow, c.blue, c.green })[index],
                SIX)
        end),
    }),
    chopsticks = s.row(2, { 0, 0, 0.1 },
        s.rod(0.035, { 0.3, 0.12, 0 }, { -0.65, -0.05, 0 }, c.red)),
    bowl = bowl(0.42, { 0.25, 0.02, 0.1 }, c.blue, c.white),
    ladle = { handle(0.85, c.steel), bowl(0.3, { 0, -0.18, 1.05 }, c.steel, c.orange) },
    spatula = { handle(0.7, c.wood), s.box({ 0.4, 0.04, 0.45 }, { 0, 0, 0.9 }, c.steel) },
    wok = {
        handle(0.4, c.walnut),
        s.lathe({ { 0, -0.22 }, { 0.45, -0.15 }, { 0.68, 0.12 }, { 0, -0.08 } }, { 0, 0, 1 },
            c.charcoal),
        blob({ 0.25, 0.12, 0.22 }, { -0.13, 0.05, 1 }, c.green),
        blob({ 0.2, 0.12, 0.22 }, { 0.2, 0.05, 1.05 }, c.orange),
    },
    rolling_pin = s.cylinder({ 0.15, 1.4 }, { 0.2, -0.05, 0.05 }, c.pale_wood, ALONG_X),
    cleaver = {
        handle(0.25, c.walnut),
        blade({ { 0.22, -0.36 }, { 0.95, -0.36 }, { 0.95, 0.1 }, { 0.22, 0.1 } }, c.steel),
    },
    knife = {
        handle(0.22, c.walnut), blade({ { 0.2, -0.1 }, { 0.75, 0.07 }, { 0.2, 0.07 } }, c.steel),
    },
    radish = {
        blob({ 0.26, 0.42, 0.26 }, { 0.08, 0.35, 0.08 }, c.rose),
        s.cylinder({ 0.04, 0.35 }, { 0.08, 0.72, 0.08 }, c.leaf, { top = 0.24, sides = 5 }),
    },
    fan = {
        handle(0.4, c.wood), s.cylinder({ 0.48, 0.04 }, { 0, 0, 0.75 }, c.sand, { solid = true }),
    },
    skewers = s.row(3, { 0.05, 0, 0 }, function(index)
        return s.group({ rotation = (index - 2) * 17 }, {
            s.rod(0.025, { 0, 0, 0 }, { 0, 0, 1.2 }, c.pale_wood),
            s.box({ 0.16, 0.16, 0.55 }, { 0, -0.08, 0.8 }, c.brick),
        })
    end),
    shaker = s.lathe({ { 0, -0.35 }, { 0.2, -0.35 }, { 0.27, 0.3 }, { 0.12, 0.5 }, { 0, 0.65 } },
        { -0.12, 0.1, 0.1 }, c.steel, { sides = 6, solid = true }),
    stamp = { stick(0.09, -0.3, 0.3, c.walnut), s.cylinder({ 0.26, 0.16 }, { 0, -0.4, 0 }, c.red) },
    scanner = {
        stick(0.09, -0.25, 0.3, c.charcoal),
        s.box({ 0.3, 0.24, 0.6 }, { 0, 0.22, 0.16 }, c.yellow),
        s.panel({ 0.24, 0.14 }, { 0, 0.27, 0.48 }, c.red, { glow = true }),
    },
    stethoscope = {
        s.rod(0.04, { 0, 0, 0.2 }, { -0.35, -0.2, -0.75 }, c.charcoal),
        s.cylinder({ 0.2, 0.1 }, { 0, 0, 0.2 }, c.steel, { sides = 6, rotation = { 90, 0, 0 } }),
    },
    barbell = s.move({ -0.85, 0, 0 }, {
        s.rod(0.06, { -1.9, 0, 0 }, { 1.9, 0, 0 }, c.steel),
        s.mirror(s.cylinder({ 0.55, 0.3 }, { 1.7, 0, 0 }, c.red, { rotation = { 0, 0, 90 } })),
    }),
}

local resources = {}

for key, parts in pairs(PROPS) do
    local name = assert(FIXED[key] or names[key], "no prop is listed as " .. key)
    local model = "Models/Props/" .. key
    resources[model] = s.model(parts)
    resources[skeleton.prop_path(name)] = {
        components = {
            {
                type = "MeshRenderer", model = model, material = "Material/Character",
                moving = true,
            },
        },
    }
end

return resources
