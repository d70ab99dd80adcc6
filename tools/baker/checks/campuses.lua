-- Refuses a campus whose plan could not be walked, whose scene names something that does not exist,
-- or whose scene and initial save disagree.
local area, catalogue = require("lib.area"), require("baker.catalogue")
local ground, site = require("lib.scenery.ground"), require("baker.campus.site")

-- Touching areas must count as joined.
local TOUCH = 0.05
local SAVED_TYPES = { Building = true, Room = true, Item = true }

local function check_buildings(plan, complain)
    local taken = {}
    for _, building in ipairs(plan.buildings) do
        local slab, name = building.area, building.kind.key
        if slab then
            if area.first_overlap(taken, slab) or area.first_overlap(plan.paths, slab) then
                complain("%s %d lies on a path or another building", name, building.index)
            end
            if not area.holds(plan.campus.grounds, slab) then
                complain("%s %d reaches past the fence", name, building.index)
            end
            local front = { slab[1], slab[2] - TOUCH, slab[3], slab[2] }
            if not area.first_overlap(plan.paths, front) then
                complain("no path runs along the front of %s %d", name, building.index)
            end
            taken[#taken + 1] = slab
        end
    end
end

local function check_advert_stops(campus, complain)
    local ways, town = { table.unpack(campus.paths) }, area.grown(campus.grounds, 200)
    for _, street in ipairs(campus.streets) do
        ways[#ways + 1] = ground.street_strip(street, ground.ROADWAY / 2, town)
    end
    for _, stop in ipairs(campus.advert_stops) do
        if not area.first_overlap(ways, area.around(stop[1], stop[2], TOUCH, TOUCH)) then
            complain("the advert stop at %g, %g is on no street or path", stop[1], stop[2])
        end
    end
end

-- Visits the nodes of a tree in the order that the game meets them.
local function each_node(node, visit)
    visit(node)
    for _, child in ipairs(node.children or {}) do
        each_node(child, visit)
    end
end

local function ids_in_save(map)
    local ids = {}
    for _, building in ipairs(map.buildings) do
        table.insert(ids, "Building " .. building.id)
        for _, room in ipairs(building.rooms) do
            table.insert(ids, "Room " .. room.id)
            for _, item in ipairs(room.items) do
                table.insert(ids, "Item " .. item.id)
            end
        end
    end
    return ids
end

local function check_scene(baker, plan, complain)
    local ids, missing = {}, {}
    local function expect(path)
        if path and not baker.resources[path] and not missing[path] then
            missing[path] = true
            complain("%s does not exist", path)
        end
    end
    each_node(baker.resources["Scenes/" .. plan.campus.id], function(node)
        expect(node.template)
        for _, component in ipairs(node.components or {}) do
            expect(component.model or component.car)
            if SAVED_TYPES[component.type] then
                table.insert(ids, component.type .. " " .. component.id)
            end
        end
    end)

    local map = baker.resources["Config/initSaveConfig"].maps[plan.campus.id]
    if not map or table.concat(ids_in_save(map), ",") ~= table.concat(ids, ",") then
        complain("its scene and the initial save list different things")
    end
end

return function(baker)
    local standing = {}
    for campus, file in baker.each("campuses") do
        local plan = site.of(campus, file)
        local function complain(...)
            baker.complain(file, ...)
        end
        check_buildings(plan, complain)
        check_advert_stops(campus, complain)
        check_scene(baker, plan, complain)
        for _, building in ipairs(plan.buildings) do
            standing[building.kind] = true
        end
    end
    for _, kind in ipairs(catalogue.building_list) do
        if not standing[kind] then
            baker.complain(kind.file, "it stands on no campus")
        end
    end
end
