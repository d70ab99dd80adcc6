-- The second campus, in autumn among orchards and lavender; docs/campuses.md explains the keys.
-- The gate is in the east, with the dormitories north of its avenue and the kitchens south of it.
local c, style = require("lib.palette"), require("lib.architecture.style")
local placing = require("lib.scenery.placing")
local put, line, ring = placing.put, placing.line, placing.ring

local FOUNTAIN = { 106, -146 }
local OLIVE, PLUM = "#7FA650", "#9C5BA8"

local theme = {
    grass = "#B3C95E", paving = "#E3C2A4", kerb = c.cream, inlay = c.mix(c.brick, c.peach, 0.25),
    masonry = c.mix(c.sand, c.brass, 0.35), railing = c.dark_green, roof = c.wine, flag = c.gold,
    buildings = {
        registration = style(c.rose, c.mix(c.sky, c.cream, 0.35), "chequer", "star"),
        dormitory = style(c.teal, c.tint(c.wood, 0.25), "planks", "moon"),
        canteen = style(c.red, c.mix(c.mint, c.cream, 0.3), "chequer", "bowl"),
        cookery = style(c.copper, c.mix(c.steel, c.sky, 0.3), "chequer", "toque"),
        chefs_office = style(c.wine, c.mix(c.pink, c.beige, 0.6), "carpet", "toque"),
        shop = style(c.brass, c.tint(c.sky, 0.2), "chequer", "bag"),
        parcel_station = style(OLIVE, c.mix(c.stone, c.lime, 0.2), "grid", "parcel"),
        clinic = style(c.green, c.tint(c.mint, 0.2), "grid", "cross"),
        gym = style(c.blue, c.pale_wood, "planks", "dumbbell"),
        library = style(PLUM, c.mix(c.wood, c.beige, 0.4), "planks", "book"),
    },
    rooms = {
        laundry = { floor = c.butter, pattern = "chequer" },
        water_room = { floor = c.mint, pattern = "grid" },
        toilet_room = { floor = c.sky, pattern = "grid", dado = c.tint(c.teal, 0.5) },
        pastry_room = { floor = c.tint(c.pink, 0.2), dado = c.pink },
        knife_room = { floor = c.mint, pattern = "grid", dado = c.tint(c.green, 0.4) },
        carving_room = { floor = c.butter, dado = c.tint(c.lime, 0.2) },
        barbecue_room = { floor = c.tint(c.brick, 0.3), pattern = "grid", dado = c.coral },
        bar_room = { floor = c.mix(c.lilac, PLUM, 0.25), pattern = "carpet", dado = c.lilac },
    },
    trees = { "maple", "maple", "ginkgo", "ginkgo", "orange_tree", "apple_tree", "poplar" },
    undergrowth = { "bush", "rose_bush", "poppies", "poppies", "daisies", "rocks" },
    woods = { "maple", "ginkgo", "maple", "lime_tree", "poplar", "poplar" },
    houses = { "tiled_cottage", "tiled_cottage", "peach_house", "bakery", "grocery", "maple" },
    fields = { "lavender_field", "lavender_field", "wheat_field" },
}

return {
    id = 2,
    name = "马洛芬厨艺学院",
    postcard = { "cake_fountain", "maple", "ginkgo", "poplar", "maple", "red_parasol", "barrels" },
    theme = theme,

    grounds = { -132, -290, 136.3, 56 },
    gate = { at = { 136.3, -146 }, turn = -90 },
    streets = { { x = 153.7 }, { z = 79 } },
    opening_view = { 92, -124 },
    graduation = { at = { 40, 38 } },
    advert_stops = { { 158.2, -320.2 }, { 73.2, -261.9 } },

    buildings = {
        { "registration", at = { 98, -121 }, built = true },
        { "dormitory", at = { -9, -139 }, rows = { 4, 3 }, built = true },
        { "dormitory", at = { -9, -65 }, rows = { 4, 3 } },
        { "dormitory", at = { -89, -139 }, rows = { 3, 2, 2 } },
        { "canteen", at = { 73, -220 } },
        { "cookery", at = { -61, -228 }, rows = { 4, 3 } },
        { "chefs_office", at = { 18, -275 } },
        { "shop", at = { 97, -65 } },
        { "parcel_station", at = { 97, -16 } },
        { "clinic", at = { -114, -198 } },
        { "library", at = { -65, -36 } },
        { "gym", at = { -120, -36 } },
    },

    paths = {
        -- West to east.
        { -95, -153, 136.3, -139 }, { -26, -72, 130, -65 }, { -120, -43, -19, -36 },
        { 82, -127, 129, -121 }, { 82, -22, 124, -16 }, { -26, 2, 89, 9 },
        { -75, -235, 65, -228 }, { 58, -227, 130, -220 }, { -114, -204, -68, -198 },
        { 49, -266, 126, -258 }, { 18, -281, 65, -275 },
        -- North to south.
        { 82, -139, 89, 9 }, { -26, -139, -19, 9 }, { 58, -281, 65, -153 },
        { -75, -235, -68, -153 },
        -- Short cuts.
        { 65, -220, 73, -215 }, { 89, -121, 98, -116 },
    },
    plazas = { { at = FOUNTAIN, radius = 19 } },
    money = { { 72, -159 }, { 74, -238 }, { -8, 16 } },

    scenery = {
        put("cake_fountain", FOUNTAIN[1], FOUNTAIN[2]),
        ring("lamp", FOUNTAIN, 18, { 55, 125, 235, 300 }),
        ring("bench", FOUNTAIN, 17, { 160, 200 }),
        put("flag", 131, -131), put("barrels", 131, -166),
        line("flower_bed", { 60, -146 }, { -60, -146 }, 4, 0, { 18, 3.6 }),
        line("lamp", { 40, -146 }, { -40, -146 }, 3),
        put("bunting", 78, -146, 90, { 15, 1 }), put("bunting", -76, -146, 90, { 15, 1 }),
        line({ "maple", "ginkgo" }, { -52, -159 }, { 52, -159 }, 4),

        line({ "red_stall", "green_stall" }, { 99, -78 }, { 125, -78 }, 3, 180),
        line("lamp", { 90, -108 }, { 90, -30 }, 3), line("lamp", { -18, -122 }, { -18, -6 }, 4),
        line("lamp", { 12, -73 }, { 68, -73 }, 3), line("lamp", { -108, -44 }, { -40, -44 }, 3),
        line({ "ginkgo", "maple" }, { 2, -79 }, { 76, -79 }, 3),
        line({ "maple", "poplar" }, { -15, -130 }, { -15, -94 }, 3),
        line({ "poplar", "ginkgo" }, { -15, -56 }, { -15, -20 }, 3),
        line("lamp", { -56, -236 }, { 48, -236 }, 4), line("lamp", { 84, -228 }, { 124, -228 }, 2),
        line("lamp", { 66, -204 }, { 66, -170 }, 2), put("lamp", -90, -205),
        line("lamp", { 8, 10 }, { 72, 10 }, 2), line("lamp", { 84, -257 }, { 120, -257 }, 2),

        line({ "red_parasol", "green_parasol" }, { 88, -236 }, { 124, -236 }, 4),
        put("pizza_oven", 128, -249, 135), put("barrels", 116, -251),
        line("cabbages", { 78, -272 }, { 78, -284 }, 3, 0, { 16, 3.4 }),
        line("pumpkins", { 98, -272 }, { 98, -284 }, 3, 0, { 16, 3.4 }),
        line("tomatoes", { 118, -272 }, { 118, -284 }, 3, 0, { 16, 3.4 }),
        put("greenhouse", -4, -274), put("greenhouse", -30, -274),
        line("cabbages", { -40, -254 }, { 0, -254 }, 3, 0, { 16, 3.4 }),
        line("pumpkins", { -40, -248 }, { 0, -248 }, 3, 0, { 16, 3.4 }),
        line("orange_tree", { -120, -280 }, { -60, -280 }, 6),
        line("apple_tree", { -120, -266 }, { -60, -266 }, 6),
        line("orange_tree", { -120, -252 }, { -60, -252 }, 6),
        put("windmill", -114, -226, 135),

        put("pond", -50, 34), put("gazebo", -12, 40),
        put("basketball_court", -112, -96, 90),
        put("lavender_field", -108, 34), put("lavender_field", 112, 40),
        line("bench", { -30, 16 }, { -20, 16 }, 2, 180),

        put("taxi", 165.5, -185), put("beach_car", 165.5, -225), put("family_car", 165.5, -40),
        put("bus_shelter", 140.5, -190, 90),
        line("lamp", { 143, -270 }, { 143, -170 }, 3), line("lamp", { 143, -120 }, { 143, 40 }, 4),
    },
}
