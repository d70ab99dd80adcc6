-- What a step or a check is handed: the content's files, the resources emitted so far, and a way
-- to refuse.
local files = require("baker.files")

local baker = { resources = {}, sources = {}, complaints = {} }

-- Refuses the bake, naming the file at fault. The step goes on, so that one run lists every fault.
function baker.complain(file, format, ...)
    table.insert(baker.complaints, file .. ": " .. format:format(...))
end

-- Loops over the Lua files in and below a folder of content/, in name order:
--
--     for item, file, name in baker.each("items") do
--
-- gives what content/items/bed.lua returns, that path, and "bed".
function baker.each(folder)
    local paths = files.list("content/" .. folder, "lua")
    local index = 0
    return function()
        index = index + 1
        local file = paths[index]
        if file then
            local module = file:match("^content/(.*)%.lua$"):gsub("/", ".")
            return (require(module)), file, file:match("([^/]*)%.lua$")
        end
    end
end

-- Makes `value` the resource at `path`; `file` is where it came from.
function baker.emit(path, value, file)
    if baker.resources[path] then
        baker.complain(file, "%s comes from %s already", path, baker.sources[path])
    end
    baker.resources[path] = value
    baker.sources[path] = file
end

-- Complains unless the resource that `file` names has been emitted. For checks.
function baker.expect(path, file)
    if not baker.resources[path] then
        baker.complain(file, "%s does not exist", path)
    end
    return baker.resources[path]
end

-- The paths of the emitted resources that begin with `prefix`, sorted.
function baker.paths(prefix)
    local paths = {}
    for path in pairs(baker.resources) do
        if path:sub(1, #prefix) == prefix then
            paths[#paths + 1] = path
        end
    end
    table.sort(paths)
    return paths
end

return baker
