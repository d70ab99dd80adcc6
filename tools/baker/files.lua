-- The baker's access to the disk.
local json = require("baker.json")

local files = {}

local function shell_word(text)
    return "'" .. text:gsub("'", "'\\''") .. "'"
end

-- The files with that extension in and below a folder, sorted; none when the folder is missing.
function files.list(folder, extension)
    local command = "find %s -name '*.%s' 2>/dev/null"
    local finder = assert(io.popen(command:format(shell_word(folder), extension)))
    local paths = {}
    for path in finder:lines() do
        paths[#paths + 1] = path
    end
    finder:close()
    table.sort(paths)
    return paths
end

local function read(path)
    local file <close> = io.open(path, "rb")
    return file and file:read("a")
end

local function write(path, text)
    local file <close> = io.open(path, "wb")
        or os.execute("mkdir -p " .. shell_word(path:match("^(.*)/")))
            and assert(io.open(path, "wb"))
    assert(file:write(text))
end

-- Leaves `folder` holding exactly these resources. Unchanged files keep their time stamps, so that
-- what is made from them is not made again.
function files.write_resources(folder, resources)
    local wanted = {}
    for path, value in pairs(resources) do
        local ok, text = pcall(json.encode, value)
        assert(ok, path .. ": " .. text)
        local file = ("%s/%s.json"):format(folder, path)
        wanted[file] = true
        if read(file) ~= text then
            write(file, text)
        end
    end
    for _, file in ipairs(files.list(folder, "json")) do
        if not wanted[file] then
            os.remove(file)
        end
    end
end

return files
