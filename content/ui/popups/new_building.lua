-- The pop-up that sells a building or a room. It stays low and dims little, so that the site shows.
local ui = require("lib.ui")

local theme = ui.theme

local function property(name)
    return ui.column({
        name,
        size = { 76, 76 },
        ui.image({ sprite = "Image/property/0", max_size = 44 }),
        ui.text({ font = 22 }),
    })
end

local picture = ui.panel({
    "Picture",
    anchor = "top_left",
    size = { 300, 250 },
    radius = 22,
    color = { "#A9DFFF", "#E6F7FF" },
    border = 4,
    border_color = theme.white,
    ui.image({ max_size = { 290, 240 } }),
})

local properties = ui.card({
    "propertyGroup",
    anchor = "top_right",
    at = { 0, -146 },
    size = { 304, 104 },
    ui.text({ "Lead", font = 22, color = theme.muted, anchor = "left", at = { 12, 2 } }),
    ui.row({
        "property",
        inset = { 66, 4, 6, 8 },
        along = "Center",
        property("First"),
        property("Second"),
        property("Third"),
    }),
})

return {
    ["Prefabs/UI/Popups/NewBuilding"] = ui.popup({
        "NewBuilding",
        title = "",
        size = { 680, 482 },
        anchor = "bottom",
        at = { 0, 28 },
        dim = "#14183350",
        labels = { "#Title/Text", "#Description", "#Buy/Verb", "#Lead" },
        images = { "#Picture/Image" },
        buttons = { "#Buy" },
        with = { type = "PurchasePopup" },
        picture,
        ui.text({
            "Description",
            anchor = "top_right",
            size = { 300, 136 },
            font = 26,
            align = "Left",
        }),
        properties,
        ui.cost_button({ "Buy", anchor = "bottom", size = { 340, 100 } }),
    }),
}
