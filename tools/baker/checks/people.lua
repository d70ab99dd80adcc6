-- Refuses characters that lack a clip, a prop, a bone or a child that the code or a table names.
local shapes = require("lib.shapes")
local person = require("lib.people.person")
local skeleton = require("lib.people.skeleton")

local TRIANGLE_BUDGET = 700

local ROLES = {
    "XueSheng_0", "XueSheng_1", "XueSheng_2", "Customer", "KuaiDiYuan_0", "KuaiDiYuan_1",
    "LaoShi_0", "LaoShi_1", "YiSheng_0", "YiSheng_1", "ChuShi_0", "ChuShi_1", "ShouYinYuan_0",
    "SuGuan_1", "DengJiYuan_1",
}
local LOOPING_CLIPS = {
    "XueSheng_daiji_01", "XueSheng_daiji_02", "XueSheng_daiji_03", "XueSheng_daiji_04",
    "XueSheng_daiji_05", "XueSheng_zuozhedaiji_01", "XueSheng_zuozhedaiji_02",
    "XueSheng_baodao_zhuozhe", "XueSheng_baodao_kangbaodaiji", "XueSheng_baodao_xiangzidaiji",
    "XueSheng_baozhezou", "XueSheng_baodao_tuoxiang", "XueSheng_baodao_kangbao", "XueSheng_zou",
    "XueSheng_pao", "SJSJ_daren", "XueSheng_dasao", "XueSheng_sushe_shui", "Suguan_hanhua",
    "XueSheng_sushe_xishou", "XueSheng_dunkeng_2",
}
local DANCES = { "Yu_Huanhu", "Yu_Taikongwu", "Yu_The Floss", "Yu_Wudao" }
local PROPS = {
    "Dj_005_RHAND_LGXIANG", "Dj_006_SPINE_MADAI", "Dj_012_LHAND_SAOBA", "Dj_046_LHAND_ZHONG",
    "Dj_050_HEAD_LIMAO",
}
local NECK = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/"
local MOUNTS = {
    NECK .. "Bip001 Head",
    NECK .. "Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand",
    NECK .. "Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Bip001 R Finger0",
}
-- The outfits that the code deals out to each body: the materials' prefix and their number.
local BOYS, GIRLS = { "Material/Student/NPC_XS_NAN_", 12 }, { "Material/Student/NPC_XS_NV_", 11 }
local WARDROBES = { XueSheng_0 = BOYS, Customer = BOYS, XueSheng_1 = GIRLS, XueSheng_2 = GIRLS }

local function at(node, path)
    for name in path:gmatch("[^/]+") do
        local children = node and node.children or {}
        node = nil
        for _, child in ipairs(children) do
            node = child.name == name and child or node
        end
    end
    return node
end

local function triangles_in(model, material)
    local tags, worn = {}, {}
    for _, tag in ipairs(material.tags) do
        tags[tag] = true
    end
    for _, piece in ipairs(model.pieces) do
        if (not piece.only or tags[piece.only]) and not tags[piece.unless] then
            worn[#worn + 1] = piece
        end
    end
    return (shapes.triangles({ pieces = worn }))
end

local function check_role(baker, name)
    local path = "Prefabs/Roles/" .. name
    local template = baker.expect(path, "content/characters")
    if not template then
        return
    end
    local file, figure, wardrobe = baker.sources[path], template.children[1], WARDROBES[name]
    for _, child in ipairs({ "Npc_Body", MOUNTS[1], MOUNTS[2], MOUNTS[3],
        wardrobe and "Npc_Chushi" }) do
        if not at(figure, child) then
            return baker.complain(file, "%s has no %s", name, child)
        end
    end
    local renderer = at(figure, "Npc_Body").components[1]
    for number = 1, wardrobe and wardrobe[2] or 1 do
        local outfit = wardrobe and wardrobe[1] .. number or renderer.material
        local material = baker.expect(outfit, file)
        local count = material and triangles_in(baker.resources[renderer.model], material) or 0
        if count > TRIANGLE_BUDGET then
            baker.complain(file, "%s in %s has %d triangles", name, outfit, count)
        end
    end
end

-- A role waits for a clip that does not loop to end, and never for one that does.
local function check_clip(baker, clips, name, loops, file)
    if not clips[name] then
        baker.complain(file, "there is no clip %s", name)
    elseif clips[name].loop ~= loops then
        baker.complain(file, "the clip %s must %s", name, loops and "loop" or "play once")
    end
end

return function(baker)
    for _, name in ipairs(ROLES) do
        check_role(baker, name)
    end

    local clips = baker.resources[person.CLIPS].clips
    for _, name in ipairs(LOOPING_CLIPS) do
        check_clip(baker, clips, name, true, "content/clips")
    end
    for _, action in pairs(require("tables.actions")) do
        check_clip(baker, clips, action.clip, not action.once, "content/tables/actions.lua")
    end

    for _, names in ipairs({ PROPS, require("tables.props") }) do
        for _, name in pairs(names) do
            baker.expect(skeleton.prop_path(name), "content/characters/props.lua")
        end
    end

    local fish = at(baker.expect("Prefabs/SERole/DanceFish", "content/characters"), "npc_yu")
    for _, name in ipairs(DANCES) do
        check_clip(baker, fish and fish.components[1].clips.clips or {}, name, true,
            "content/characters/dancing_fish.lua")
    end
end
