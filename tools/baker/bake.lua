-- Bakes content/ into the resources the game reads. Run from the project's root:
--
--     lua5.4 tools/baker/bake.lua build/release/assets
--
-- Every file of steps/ emits resources; then every file of checks/ looks them over. Each returns
-- a function of the baker (baker.lua). Nothing is written when any of them complains.
package.path = "content/?.lua;tools/?.lua;" .. package.path

local baker = require("baker.baker")
local files = require("baker.files")

local output = assert(arg[1], "usage: bake.lua OUTPUT_FOLDER")

for _, stage in ipairs({ "steps", "checks" }) do
    for _, file in ipairs(files.list("tools/baker/" .. stage, "lua")) do
        local ok, problem = xpcall(dofile(file), debug.traceback, baker)
        if not ok then
            baker.complain(file, "%s", problem)
        end
    end
    if #baker.complaints > 0 then
        io.stderr:write(table.concat(baker.complaints, "\n"), "\n")
        os.exit(1)
    end
end

-- By this list the game can tell, as it starts, that its content is whole.
baker.emit("Index", baker.paths(""), "tools/baker/bake.lua")
files.write_resources(output, baker.resources)
