-- Content that needs no deriving: each file of these folders returns its resources by path.
local FOLDERS = { "characters", "effects", "scenes", "ui", "vehicles" }

return function(baker)
    for _, folder in ipairs(FOLDERS) do
        for resources, file in baker.each(folder) do
            for path, value in pairs(resources) do
                baker.emit(path, value, file)
            end
        end
    end
end
