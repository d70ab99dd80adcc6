-- Everyone who works on a campus, each in the uniform of the job.
local c = require("lib.palette")
local person = require("lib.people.person")

local hair, skin = person.HAIR, person.SKIN

local STAFF = {
    KuaiDiYuan_0 = { style = "cropped", hair = hair.black, skin = skin.tan, top = c.orange,
        cuff = "skin", bottom = c.navy, wears = { "peaked_cap", "dungarees" }, accent = c.orange },
    KuaiDiYuan_1 = { style = "tail", hair = hair.brown, top = c.orange, bottom = c.navy,
        wears = { "peaked_cap", "collar", "badge", "lashes" }, accent = c.navy },
    ShouYinYuan_0 = { style = "tail", hair = hair.dark, top = c.white, cuff = "skin",
        bottom = c.charcoal, wears = { "apron", "peaked_cap", "lashes" }, accent = c.green },
    LaoShi_0 = { role = "Teacher", style = "parted", hair = hair.grey, top = c.brown,
        bottom = c.walnut, wears = { "tie", "glasses", "moustache" }, accent = c.dark_green },
    LaoShi_1 = { role = "Teacher", style = "bun", hair = hair.dark, skin = skin.fair, top = c.wine,
        bottom = c.charcoal, sock = "skin",
        wears = { "skirt", "scarf", "glasses", "lashes" }, accent = c.cream },
    YiSheng_0 = { style = "short", hair = hair.black, top = c.white, bottom = c.teal,
        wears = { "coat", "stethoscope", "head_mirror" } },
    YiSheng_1 = { style = "bob", hair = hair.brown, skin = skin.fair, top = c.white,
        bottom = c.mint, shoes = c.white,
        wears = { "coat", "stethoscope", "nurse_cap", "lashes" } },
    ChuShi_0 = { style = "cropped", hair = hair.dark, top = c.white, bottom = c.charcoal,
        wears = { "toque", "scarf", "coat", "moustache" }, accent = c.red },
    ChuShi_1 = { style = "parted", hair = hair.plum, skin = skin.tan, top = c.white, cuff = c.sky,
        bottom = c.dark_grey, wears = { "toque", "apron", "lashes" }, accent = c.coral },
    DengJiYuan_1 = { style = "long", hair = hair.black, skin = skin.fair, top = c.indigo,
        bottom = c.indigo, sock = c.charcoal,
        wears = { "skirt", "scarf", "badge", "lashes" }, accent = c.gold },
    SuGuan_1 = { role = "SuGuan", style = "parted", hair = hair.grey, top = c.purple,
        bottom = c.charcoal, shoes = c.rose, wears = { "curlers", "armband", "apron", "lashes" },
        accent = c.pink },
}

local resources = {}

for name, outfit in pairs(STAFF) do
    local model, material = "Models/People/" .. name, "Material/Staff/" .. name
    resources[model] = person.model({ outfit })
    resources[material] = person.material(outfit)
    resources["Prefabs/Roles/" .. name] =
        person.template(outfit.role or "Worker", person.figure(model, material))
end

return resources
