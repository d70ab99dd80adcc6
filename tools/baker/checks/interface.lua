-- Refuses an interface that would ask for a picture which does not exist: one that a template or a
-- sprite names, or one that the purchase pop-up or the level-up drawer works out from a table.

-- The one building that is never for sale.
local GATE = 0

local function expect_named_sprites(baker, value, file)
    for _, member in pairs(value) do
        if type(member) == "table" then
            expect_named_sprites(baker, member, file)
        elseif type(member) == "string" and member:find("^Image/") then
            baker.expect(member, file)
        end
    end
end

local function expect_table_pictures(baker)
    local function each_row(name, visit)
        local path = "Config/" .. name
        for _, row in ipairs(baker.resources[path]) do
            visit(row, function(format, ...)
                baker.expect(format:format(...), baker.sources[path])
            end)
        end
    end
    each_row("buildingConfig", function(building, expect)
        if building.id == GATE then
            return
        end
        expect("Image/BuildingBigIcon/%d", building.id)
        for _, room_id in ipairs(building.roomIds) do
            expect("Image/BuildingBigIcon/%d_%d", building.id, room_id)
        end
    end)
    each_row("itemConfig", function(item, expect)
        expect("Image/ItemIcon/%s", item.icon)
    end)
    each_row("roleConfig", function(role, expect)
        if role.isNeedZhaoMu then
            expect("Image/RoleSmallIcon/%d", role.id)
            expect("Image/RoleSmallIcon/%d-1", role.id)
        end
    end)
end

return function(baker)
    for _, prefix in ipairs({ "Image/", "Prefabs/UI/" }) do
        for _, path in ipairs(baker.paths(prefix)) do
            expect_named_sprites(baker, baker.resources[path], baker.sources[path])
        end
    end
    expect_table_pictures(baker)
end
