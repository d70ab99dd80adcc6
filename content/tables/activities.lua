-- Where students go, by room type: the open one of lowest `priority`, and by chance among equals.
-- One that serves a student's lowest need may move up by 500, and one that serves the highest down.
-- `limit` is how often: once in each "period" of the timetable, once a "day", or every three
-- "hours".
return {
    { "registration", priority = 0 },
    { "washroom", priority = 10, needs = { "clean" }, limit = "period" },
    { "canteen", priority = 10, needs = { "satiety" }, limit = "period" },
    { "classroom", priority = 20, needs = { "study" }, limit = "period" },
    { "shop", priority = 30, needs = { "mood" }, limit = "period" },
    { "parcels", priority = 30, needs = { "mood" }, limit = "day" },
    { "clinic", priority = 30, needs = { "health" }, limit = "day" },
    { "gym", priority = 30, needs = { "health" }, limit = "day" },
    { "library", priority = 30, needs = { "mood" }, limit = "day" },
    { "toilet", priority = 30, needs = { "clean", "health" }, limit = "hours" },
    { "laundry", priority = 40, needs = { "clean" }, limit = "day" },
    -- Always open, so it must stay last whatever the needs are: it names none.
    { "bedroom", priority = 1000 },
}
