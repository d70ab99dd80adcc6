-- The first campus; docs/campuses.md explains the keys. The gate is in the south, an avenue runs
-- north from it, and what students visit most lies nearest the middle.
local c, style = require("lib.palette"), require("lib.architecture.style")
local placing = require("lib.scenery.placing")
local put, line, ring = placing.put, placing.line, placing.ring

local FOUNTAIN = { 74, -127 }

local theme = {
    grass = c.mix(c.grass, c.dark_grass, 0.5), paving = c.mix(c.beige, c.grey, 0.14),
    kerb = c.paper, inlay = c.mix(c.paving, c.terracotta, 0.6),
    masonry = c.brick, railing = c.navy, roof = c.indigo, flag = c.red,
    buildings = {
        registration = style(c.coral, c.mix(c.mint, c.sky, 0.3), "chequer", "star"),
        dormitory = style(c.blue, c.pale_wood, "planks", "moon"),
        canteen = style(c.orange, c.mix(c.sky, c.stone, 0.4), "chequer", "bowl"),
        teaching = style(c.red, c.mix(c.sand, c.cream, 0.3), "planks", "clock"),
        office = style(c.purple, c.tint(c.lilac, 0.2), "carpet", "book"),
        shop = style(c.rose, c.mix(c.mint, c.paper, 0.45), "chequer", "bag"),
        parcel_station = style(c.brass, c.mix(c.stone, c.sand, 0.5), "grid", "parcel"),
        clinic = style(c.teal, c.tint(c.sky, 0.15), "chequer", "cross"),
    },
    rooms = {
        laundry = { floor = c.tint(c.lilac, 0.2), pattern = "chequer" },
        water_room = { floor = c.sky, pattern = "grid" },
        toilet_room = { floor = c.sky, pattern = "grid", dado = c.tint(c.teal, 0.5) },
        chemistry_room = { floor = c.mint, pattern = "grid", dado = c.tint(c.green, 0.4) },
        music_room = { floor = c.mix(c.pink, c.cream, 0.5), dado = c.pink },
        computer_room = { floor = c.tint(c.indigo, 0.6), pattern = "carpet", dado = c.sky },
        art_room = { floor = c.mix(c.lilac, c.paper, 0.5), pattern = "chequer", dado = c.lilac },
    },
    trees = { "oak", "oak", "lime_tree", "cherry", "cherry", "apple_tree", "poplar" },
    undergrowth = { "bush", "rose_bush", "daisies", "daisies", "poppies" },
    woods = { "oak", "oak", "lime_tree", "pine", "pine", "poplar" },
    houses = {
        "red_cottage", "blue_cottage", "peach_house", "mint_house", "bakery", "grocery",
        "red_cottage",
    },
    fields = { "wheat_field", "green_field" },
}

return {
    id = 1,
    name = "马洛芬学院",
    unlocked = true,
    start_money = 1100,
    postcard = { "fountain", "oak", "cherry", "pine", "cherry", "oak", "rose_bush" },
    theme = theme,

    grounds = { -118, -157, 172, 103 },
    gate = { at = { 74, -157 }, turn = 0 },
    streets = { { z = -174 }, { x = 189.4 }, { z = 126 }, { x = -141 } },
    graduation = { at = { -66, 41 } },
    advert_stops = { { 193.9, -107.8 }, { 74, 13.3 } },

    buildings = {
        { "registration", at = { 21, -141 }, built = true },
        { "dormitory", at = { -24, -95 }, rows = { 4, 3 }, built = true },
        { "dormitory", at = { 89, -28 }, rows = { 3, 2, 2 } },
        { "dormitory", at = { -104, -95 }, rows = { 3, 2, 2 } },
        { "canteen", at = { 89, -93 } },
        { "teaching", at = { -28, -21 }, rows = { 3, 3 } },
        { "office", at = { -14, 59 } },
        { "shop", at = { -25, -141 } },
        { "parcel_station", at = { 34, 59 } },
        { "clinic", at = { 106, -141 } },
    },

    paths = {
        -- North to south.
        { 67, -157, 81, 59 }, { -41, -148, -34, 59 }, { 8, -141, 13, -101 },
        -- West to east.
        { -41, -148, 145, -141 }, { -104, -101, 81, -95 }, { 81, -101, 146, -93 },
        { -41, -28, 81, -21 }, { 81, -35, 152, -28 }, { -41, 51, 81, 59 }, { -75, 5, -41, 12 },
        -- Short cuts.
        { 52, -141, 67, -127 }, { 81, -141, 106, -135 }, { 81, -93, 89, -88 },
        { 81, -28, 89, -23 },
    },
    plazas = { { at = FOUNTAIN, radius = 19 } },
    money = { { 89, -108 }, { -50, -108 }, { 90, 71 } },

    scenery = {
        put("fountain", FOUNTAIN[1], FOUNTAIN[2]),
        ring("bench", FOUNTAIN, 17, { 45, 315 }),
        ring("lamp", FOUNTAIN, 18, { 25, 80, 280, 335 }),
        line("flower_bed", { -18, -152.5 }, { 36, -152.5 }, 3, 0, { 20, 4.2 }),
        line("flower_bed", { 106, -152.5 }, { 133, -152.5 }, 2, 0, { 20, 4.2 }),
        put("flag", 56, -152.5), put("flag", 92, -152.5),
        put("notice_board", 61, -104, 180), put("bins", 83.5, -85, 90),
        put("cherry", 101, -129), put("cherry", 56, -110), put("oak", 16, -109),

        line("flower_bed", { 74, -77 }, { 74, -47 }, 2, 90, { 18, 3.6 }),
        line("flower_bed", { 74, -5 }, { 74, 30 }, 2, 90, { 18, 3.6 }),
        line("lamp", { 74, -62 }, { 74, 41 }, 2),
        put("bunting", 74, -92, 0, { 15, 1 }), put("bunting", 74, -19, 0, { 15, 1 }),
        line("poplar", { 85, -79 }, { 85, -41 }, 4),
        line("poplar", { 85, 24 }, { 85, 53 }, 3),
        line({ "cherry", "oak", "lime_tree" }, { 167, -140 }, { 167, 60 }, 9),
        put("statue", 74, 66), line("flower_bed", { 67, 66 }, { 81, 66 }, 2, 90, { 8, 4 }),

        line("lamp", { -88, -102 }, { 42, -102 }, 5), line("lamp", { 106, -102 }, { 138, -102 }, 2),
        line("lamp", { -31, -149 }, { 50, -149 }, 4), put("lamp", 115, -149),
        line("lamp", { -33, -78 }, { -33, -35 }, 2), line("lamp", { -6, -29 }, { 50, -29 }, 3),
        line("lamp", { -22, 60 }, { 26, 60 }, 2), line("lamp", { -42, 21 }, { -42, 55 }, 2),
        line("lamp", { 102, -36 }, { 142, -36 }, 2),
        line({ "cherry", "lime_tree" }, { -30, -87 }, { -30, -51 }, 3),
        line({ "lime_tree", "cherry" }, { -12, -35 }, { 60, -35 }, 3),
        line({ "cherry", "oak" }, { 98, -42 }, { 148, -42 }, 3),
        line({ "oak", "cherry" }, { 114, -105 }, { 148, -105 }, 2),

        put("running_track", -80, -133),
        line("bench", { -92, -113 }, { -68, -113 }, 3, 180),
        put("basketball_court", 124, 86),
        put("pond", -80, 83), put("gazebo", -42, 89),
        line("cherry", { -110, 11 }, { -110, 59 }, 5), line("cherry", { -90, 17 }, { -90, 53 }, 4),
        line("bench", { -58, 69 }, { -48, 69 }, 2, 180),
        line({ "red_bicycle", "blue_bicycle" }, { 20, 65 }, { 26, 65 }, 4),
        put("red_parasol", -30, -119), put("green_parasol", -30, -130),
        line("poplar", { -112, -93 }, { -112, -3 }, 9),

        put("hedge", 123, -206, 0, { 34, 2 }), put("flower_bed", 148, -198, 90, { 12, 5 }),
        put("bus_shelter", 122, -161, 180),
        line("lamp", { -78, -164 }, { 42, -164 }, 4), line("lamp", { 102, -164 }, { 147, -164 }, 2),
        line("lamp", { 179, -119 }, { 179, 81 }, 5),
        put("taxi", 42, -185.5, 90), put("family_car", 2, -185.5, 90),
        put("beach_car", 201, -20), put("taxi", 201, 61), put("family_car", -58, 114.5, 90),
        put("windmill", -208, 71, 135),
    },
}
