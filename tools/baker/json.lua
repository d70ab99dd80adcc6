-- Writes Lua tables as JSON: keys sorted, reals to four decimals, so that a bake is repeatable.
-- An empty table is written as a list; the game reads that as an empty object too.
local quote = require("dkjson").quotestring

local json = {}

local quoted = setmetatable({}, {
    __index = function(cache, text)
        cache[text] = quote(text)
        return cache[text]
    end,
})

local function number(value)
    if math.type(value) == "integer" then
        return tostring(value)
    end
    assert(value == value and math.abs(value) ~= math.huge, "a number is not finite")
    local text = ("%.4f"):format(value):gsub("%.?0+$", "")
    return text == "-0" and "0" or text
end

function json.encode(value)
    local kind = type(value)
    if kind == "number" then
        return number(value)
    elseif kind == "string" then
        return quoted[value]
    elseif kind == "boolean" then
        return tostring(value)
    end
    assert(kind == "table", "only tables, texts, numbers and flags can be baked")

    local parts = {}
    if value[1] ~= nil or next(value) == nil then
        for key, element in pairs(value) do
            assert(math.type(key) == "integer", "a table mixes a list with named keys")
            parts[key] = json.encode(element)
        end
        return "[" .. table.concat(parts, ",") .. "]"
    end
    for key, member in pairs(value) do
        parts[#parts + 1] = quoted[tostring(key)] .. ":" .. json.encode(member)
    end
    table.sort(parts)
    return "{" .. table.concat(parts, ",") .. "}"
end

return json
