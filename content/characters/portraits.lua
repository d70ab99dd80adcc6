-- Head-and-shoulders pictures of the staff, for the hiring and management panels.

-- Who sits for each role, by role id.
local SITTERS = {
    [2] = "KuaiDiYuan_0", [3] = "KuaiDiYuan_1", [4] = "ShouYinYuan_0", [5] = "LaoShi_0",
    [6] = "YiSheng_0", [7] = "ChuShi_0", [8] = "SuGuan_1", [9] = "ChuShi_1",
    [11] = "DengJiYuan_1", [12] = "DengJiYuan_1",
}
-- Their hats need the room.
local TALL = { ChuShi_0 = true, ChuShi_1 = true }
local LARGE, SMALL = 130, 64

local function portrait(sitter, size, bleach)
    local headroom = TALL[sitter] and 0.6 or 0
    local span = (size == LARGE and 3.3 or 2.7) + headroom
    local snapshot = {
        template = "Prefabs/Roles/" .. sitter, pitch = 6, turn = 14,
        focus = { 0, 4.75 + headroom - span / 2, 0 }, span = span,
    }
    return { size = { size, size }, layers = { { snapshot = snapshot, bleach = bleach } } }
end

local resources = {}

for id, sitter in pairs(SITTERS) do
    resources["Image/RoleIcon/" .. id] = portrait(sitter, LARGE)
    resources["Image/RoleSmallIcon/" .. id] = portrait(sitter, SMALL)
    resources["Image/RoleSmallIcon/" .. id .. "-1"] = portrait(sitter, SMALL, 0.2)
end

return resources
