-- Each file of content/campuses/ gives a scene, a part of the initial save, and its pictures.
local initial_save, markers = require("baker.campus.initial_save"), require("baker.campus.markers")
local pictures, scene = require("baker.campus.pictures"), require("baker.campus.scene")
local site = require("baker.campus.site")

local FILE = "tools/baker/steps/campuses.lua"

return function(baker)
    local sites = {}
    for campus, file in baker.each("campuses") do
        sites[#sites + 1] = site.of(campus, file)
    end
    table.sort(sites, function(a, b) return a.campus.id < b.campus.id end)

    markers.emit(baker, FILE)
    for _, each in ipairs(sites) do
        baker.emit("Scenes/" .. each.campus.id, scene.of(each), each.file)
        pictures.emit(baker, each)
    end
    baker.emit("Config/initSaveConfig", initial_save.of(sites), FILE)
end
