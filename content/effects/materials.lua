-- The standard materials. effect_manager.lua sorts them into the groups that night darkens.
return {
    ["Material/Outdoor"] = {},
    ["Material/Indoor"] = {},
    ["Material/Item"] = {},
    ["Material/OutdoorItem"] = {},
    ["Material/Character"] = {},
    ["Material/Glass"] = { color = "#FFFFFF80" },
    ["Material/Light"] = { unlit = true },
    ["Material/LightPool"] = { unlit = true, nightOnly = true },
    ["Material/Particle"] = {},
    ["Material/GreenPreview"] = { color = "#19E86B66", plain = true },
}
