-- What the pop-ups' lists of rows have in common.
local ui = require("lib.ui")

local theme = ui.theme
local lists = { income = "#E8890C", expense = "#F0414B" }

-- The field of a controller that makes rows (src/presentation/row_list.h) in a ui.scroll.
function lists.rows(row, scroll)
    return { row = row, content = scroll .. "/Content" }
end

-- A line of text, placed by its upper left corner.
function lists.line(name, x, y, width, font, color)
    return ui.text({
        name,
        font = font,
        color = color,
        align = "Left",
        wraps = false,
        anchor = "top_left",
        at = { x, -y },
        size = { width, font * 1.4 },
    })
end

-- A row's small print, which may take two lines.
function lists.small_print(name, options)
    options[1], options.font, options.color = name, 21, theme.muted
    options.align, options.valign = "Left", "Top"
    return ui.text(options)
end

-- A coin and the child "Text", placed by the options of a row.
function lists.money(name, font, color, options)
    options[1], options.gap = name, 5
    options[2] = ui.icon({ icon = "money", size = font + 2 })
    options[3] = ui.text({ text = "0", font = font, color = color })
    return ui.row(options)
end

-- A count on a pill over the foot of a row's picture.
function lists.count(name, y)
    return ui.panel({
        name,
        color = theme.indigo,
        radius = 15,
        anchor = "bottom",
        at = { 0, y },
        size = { 84, 30 },
        ui.text({ font = 22, color = theme.white, wraps = false, anchor = "fill" }),
    })
end

-- A green button with "Content/WordText" above a price, which is its label.
function lists.price_button(options)
    local edge = "#00000038"
    local content = ui.column({
        "Content",
        inset = { 6, 2, 6, 8 },
        along = "Center",
        gap = -3,
        ui.text({ "WordText", font = 24, outline = edge, size = { options.size[1] - 14, 0 },
            fit = "Height" }),
        ui.row({
            "Price",
            gap = 5,
            ui.icon({ icon = "money", size = 26 }),
            ui.text({ "Label", text = "0", font = 26, outline = edge }),
        }),
    })
    options[#options + 1] = content
    options.label = "Content/Price/Label"
    return ui.button(options)
end

return lists
