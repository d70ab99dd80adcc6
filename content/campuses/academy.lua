-- The first campus; docs/campuses.md explains the keys. The gate is in the south, an avenue runs
-- north from it, and what students visit most lies nearest the middle.
local c, style = require("lib.palette"), require("lib.architecture.style")
local placing = require("lib.scenery.placing")
local put, line, ring = placing.put, placing.line, placing.ring

local FOUNTAIN = { 92, -168 }

local theme = {
    grass = c.mix(c.grass, c.dark_grass, 0.5), paving = c.mix(c.paving, c.beige, 0.8),
    kerb = c.paper, inlay = c.mix(c.paving, c.terracotta, 0.6),
    masonry = c.brick, railing = c.navy, roof = c.indigo, flag = c.red,
    buildings = {
        registration = style(c.coral, c.mix(c.mint, c.sky, 0.3), "chequer", "star"),
        dormitory = style(c.blue, c.pale_wood, "planks", "moon"),
        canteen = style(c.orange, c.mix(c.lime, c.cream, 0.55), "chequer", "bowl"),
        teaching = style(c.red, c.mix(c.sand, c.cream, 0.3), "planks", "clock"),
        office = style(c.purple, c.tint(c.lilac, 0.2), "carpet", "book"),
        shop = style(c.rose, c.butter, "chequer", "bag"),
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
        art_room = { floor = c.butter, pattern = "chequer", dado = c.lilac },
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
    start_money = 500,
    postcard = { "fountain", "oak", "cherry", "pine", "cherry", "oak", "rose_bush" },
    theme = theme,

    grounds = { -100, -198, 172, 62 },
    gate = { at = { 92, -198 }, turn = 0 },
    streets = { { z = -215 }, { x = 189.4 }, { z = 85 }, { x = -123 } },
    graduation = { at = { -48, 0 } },
    advert_stops = { { 193.9, -107.8 }, { 74, 13.3 } },

    buildings = {
        { "registration", at = { 39, -182 }, built = true },
        { "dormitory", at = { -6, -136 }, rows = { 4, 3 }, built = true },
        { "dormitory", at = { 107, -69 }, rows = { 3, 2, 2 } },
        { "dormitory", at = { -86, -136 }, rows = { 3, 2, 2 } },
        { "canteen", at = { 107, -134 } },
        { "teaching", at = { -10, -62 }, rows = { 3, 3 } },
        { "office", at = { 4, 18 } },
        { "shop", at = { -7, -182 } },
        { "parcel_station", at = { 52, 18 } },
        { "clinic", at = { 124, -182 } },
    },

    paths = {
        -- North to south.
        { 85, -198, 99, 18 }, { -23, -189, -16, 18 }, { 26, -182, 31, -142 },
        -- West to east.
        { -23, -189, 163, -182 }, { -86, -142, 99, -136 }, { 99, -142, 164, -134 },
        { -23, -69, 99, -62 }, { 99, -76, 170, -69 }, { -23, 10, 99, 18 }, { -57, -36, -23, -29 },
        -- Short cuts.
        { 70, -182, 85, -168 }, { 99, -182, 124, -176 }, { 99, -134, 107, -129 },
        { 99, -69, 107, -64 },
    },
    plazas = { { at = FOUNTAIN, radius = 19 } },
    money = { { 107, -149 }, { -32, -149 }, { 108, 30 } },

    scenery = {
        put("fountain", FOUNTAIN[1], FOUNTAIN[2]),
        ring("bench", FOUNTAIN, 17, { 45, 315 }),
        ring("lamp", FOUNTAIN, 18, { 25, 80, 280, 335 }),
        line("flower_bed", { 0, -193.5 }, { 54, -193.5 }, 3, 0, { 20, 4.2 }),
        line("flower_bed", { 124, -193.5 }, { 151, -193.5 }, 2, 0, { 20, 4.2 }),
        put("flag", 74, -193.5), put("flag", 110, -193.5),
        put("notice_board", 79, -145, 180), put("bins", 101.5, -126, 90),
        put("cherry", 119, -170), put("cherry", 74, -151), put("oak", 34, -150),

        line("flower_bed", { 92, -118 }, { 92, -88 }, 2, 90, { 18, 3.6 }),
        line("flower_bed", { 92, -44 }, { 92, -12 }, 2, 90, { 18, 3.6 }),
        line("lamp", { 92, -103 }, { 92, -28 }, 2),
        put("bunting", 92, -133, 0, { 15, 1 }), put("bunting", 92, -60, 0, { 15, 1 }),
        line("poplar", { 103, -120 }, { 103, -82 }, 4),
        line("poplar", { 103, -52 }, { 103, 12 }, 4),
        put("statue", 92, 25), line("flower_bed", { 85, 25 }, { 99, 25 }, 2, 90, { 8, 4 }),

        line("lamp", { -70, -143 }, { 60, -143 }, 5), line("lamp", { 124, -143 }, { 156, -143 }, 2),
        line("lamp", { -13, -190 }, { 68, -190 }, 4), put("lamp", 133, -190),
        line("lamp", { -15, -119 }, { -15, -76 }, 2), line("lamp", { 12, -70 }, { 68, -70 }, 3),
        line("lamp", { -4, 19 }, { 44, 19 }, 2), line("lamp", { -24, -20 }, { -24, 14 }, 2),
        line("lamp", { 120, -77 }, { 160, -77 }, 2),
        line({ "cherry", "lime_tree" }, { -12, -128 }, { -12, -92 }, 3),
        line({ "lime_tree", "cherry" }, { 6, -76 }, { 78, -76 }, 3),
        line({ "cherry", "oak" }, { 116, -83 }, { 166, -83 }, 3),
        line({ "oak", "cherry" }, { 132, -146 }, { 166, -146 }, 2),

        put("running_track", -62, -174),
        line("bench", { -74, -154 }, { -50, -154 }, 3, 180),
        put("basketball_court", 142, 45),
        put("pond", -62, 42), put("gazebo", -24, 48),
        line("cherry", { -92, -30 }, { -92, 18 }, 5), line("cherry", { -72, -24 }, { -72, 12 }, 4),
        line("bench", { -40, 28 }, { -30, 28 }, 2, 180),
        line({ "red_bicycle", "blue_bicycle" }, { 38, 24 }, { 44, 24 }, 4),
        put("red_parasol", -12, -160), put("green_parasol", -12, -171),
        line("poplar", { -94, -134 }, { -94, -44 }, 9),

        put("hedge", 141, -247, 0, { 34, 2 }), put("flower_bed", 166, -239, 90, { 12, 5 }),
        put("bus_shelter", 140, -202, 180),
        line("lamp", { -60, -205 }, { 60, -205 }, 4), line("lamp", { 120, -205 }, { 165, -205 }, 2),
        line("lamp", { 179, -160 }, { 179, 40 }, 5),
        put("taxi", 60, -226.5, 90), put("family_car", 20, -226.5, 90),
        put("beach_car", 201, -150), put("taxi", 201, 20), put("family_car", -40, 73.5, 90),
        put("windmill", -190, 30, 135),
    },
}
