-- What the pop-ups of events, rewards and advert offers are built from.
local banner = require("lib.banner")
local ui = require("lib.ui")
local theme = ui.theme

local offer = { WIDTH = banner.SIZE[1] }

-- Across the top of the content.
function offer.banner(sprite)
    return ui.image({ "Banner", sprite = sprite, size = banner.SIZE, anchor = "top" })
end

-- A few lines of text, `down` from the top of the content.
function offer.words(name, down, height, options)
    options[1], options.anchor, options.at = name, "top", { 0, -down }
    options.size = { offer.WIDTH - 16, height }
    return ui.text(options)
end

-- A sum of money on a white card, whose figure is the child "Amount/Text".
function offer.sum(down, caption)
    return ui.card({
        "Sum",
        anchor = "top",
        at = { 0, -down },
        size = { offer.WIDTH, 104 },
        ui.row({
            "Amount",
            gap = 12,
            at = { 0, 2 },
            ui.text({ "Caption", text = caption, font = 28, color = theme.muted }),
            ui.icon({ icon = "money", size = 60 }),
            ui.text({ text = "+0", font = 50, color = "#E8890C" }),
        }),
    })
end

-- The plain answer "Plain" and the advert button "Watch", side by side along the bottom.
function offer.buttons(plain, watch)
    table.insert(plain, 1, "Plain")
    table.insert(watch, 1, "Watch")
    plain.size, plain.font = { 244, 96 }, 32
    watch.size, watch.font = { 300, 96 }, 32
    return ui.row({
        "Buttons",
        anchor = "bottom",
        gap = 16,
        ui.button(plain),
        ui.advert_button(watch),
    })
end

return offer
