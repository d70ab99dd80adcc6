local function materials(...)
    local paths = {}
    for index, name in ipairs({ ... }) do
        paths[index] = "Material/" .. name
    end
    return paths
end

local particle_maps = {}
for index, name in ipairs({
    "QieHuan", "UIMoney", "ObjectMoney", "PaiQiu", "TouLan", "YanWu", "UIDiamond", "UICard",
}) do
    particle_maps[index] = { name = name, particle = "Prefabs/FX/" .. name }
end

return {
    ["Prefabs/Managers/EffectManager"] = {
        components = {
            {
                type = "EffectManager",
                GreenLvItemMaterial = "Material/GreenPreview",
                MaterialMaps = {
                    { Type = "LvUpItem", Materials = materials("Item", "OutdoorItem") },
                    {
                        Type = "Hard",
                        Materials = materials("Outdoor", "OutdoorItem", "Glass", "LightPool"),
                    },
                    { Type = "HalfHard", Materials = materials("Indoor", "Item", "Character") },
                },
                ParticleMaps = particle_maps,
            },
        },
    },
}
