-- Fills what a campus's file leaves empty: planting on its lawns, and the town around it. The same
-- campus always comes out the same.
local area = require("lib.area")
local ground, props = require("lib.scenery.ground"), require("lib.scenery.props")

local scatter = {}
scatter.__index = scatter

-- How far behind its foot (towards -x and +z) a tree's crown hides the ground.
local CROWN_REACH = 7

-- `taken` is ground that nothing may stand on; `in_view` is what no tree may hide.
function scatter.new(seed, taken, in_view)
    return setmetatable({ state = seed, taken = taken, in_view = in_view, placed = {} }, scatter)
end

-- From 0 to 1.
function scatter:random()
    self.state = (self.state * 1103515245 + 12345) % 2147483648
    return self.state / 2147483648
end

function scatter:pick(names)
    return names[math.floor(self:random() * #names) + 1]
end

function scatter:plant(name, x, z)
    if not area.first_overlap(self.taken, area.around(x, z, table.unpack(props[name].size))) then
        table.insert(self.placed, {
            prop = name, at = { x, z }, scale = 0.85 + self:random() * 0.35,
            turn = math.floor(self:random() * 50) - 25,
        })
    end
end

function scatter:build(name, x, z, turn)
    local placement = { prop = name, at = { x, z }, turn = turn }
    local plot = area.from(placement, area.around(0, 0, table.unpack(props[name].size)))
    if not area.first_overlap(self.taken, plot) then
        table.insert(self.placed, placement)
        table.insert(self.taken, plot)
    end
end

-- Calls `visit(x, z)` once in each cell of a grid over the area, somewhere near its middle.
function scatter:each_cell(a, step, visit)
    for x = a[1] + step / 2, a[3], step do
        for z = a[2] + step / 2, a[4], step do
            visit(x + (self:random() - 0.5) * step * 0.6, z + (self:random() - 0.5) * step * 0.6)
        end
    end
end

function scatter:hides_nothing(x, z)
    return not area.first_overlap(self.in_view, area.around(x - CROWN_REACH, z + CROWN_REACH, 7, 7))
end

function scatter:garden(grounds, theme)
    self:each_cell(grounds, 7, function(x, z)
        local chance = self:random()
        if chance < 0.42 and self:hides_nothing(x, z) then
            self:plant(self:pick(theme.trees), x, z)
        elseif chance < 0.72 then
            self:plant(self:pick(theme.undergrowth), x, z)
        end
    end)
end

-- Houses face each street from both sides, as far as `built_up` goes.
function scatter:houses(streets, built_up, theme)
    local setback = ground.STREET / 2 + 11
    for _, street in ipairs(streets) do
        local axis = street.x and 2 or 1
        for along = built_up[axis], built_up[axis + 2], 26 do
            for side = -1, 1, 2 do
                local across = (street.x or street.z) + side * setback
                local name = self:pick(theme.houses)
                if street.x then
                    self:build(name, across, along, -90 * side)
                else
                    self:build(name, along, across, 90 + 90 * side)
                end
            end
        end
    end
end

-- From -1 to 1, changing slowly over the land: woods where it is high, fields where it is low.
local function wildness(x, z)
    return math.sin(x / 41 + 1) * math.cos(z / 37) * 0.7 + math.sin((x + z) / 23) * 0.3
end

function scatter:countryside(land, theme)
    for x = land[1], land[3], 33 do
        for z = land[2], land[4], 27 do
            if wildness(x, z) < -0.3 then
                self:build(self:pick(theme.fields), x, z, 0)
            end
        end
    end
    self:each_cell(land, 13, function(x, z)
        local chance, wild = self:random(), wildness(x, z)
        if chance < 0.3 + wild * 0.8 and self:hides_nothing(x, z) then
            self:plant(self:pick(theme.woods), x, z)
        elseif chance > 0.75 then
            self:plant(self:pick(theme.undergrowth), x, z)
        end
    end)
end

return scatter
