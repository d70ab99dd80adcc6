-- The game's enumerations under the names that content uses. A name that is not here is an error.
local function enumeration(what, members)
    return setmetatable(members, {
        __index = function(_, name)
            error(("there is no %s called %s"):format(what, tostring(name)), 2)
        end,
    })
end

return {
    need = enumeration("need", { clean = 0, satiety = 1, mood = 2, health = 3, study = 4 }),
    role = enumeration("role", {
        anyone = 0, student = 1, courier = 2, clerk = 3, cashier = 4, teacher = 5, doctor = 6,
        cook = 7, supervisor = 8, server = 9, principal = 10, registrar = 11, librarian = 12,
        visitor = 13,
    }),
    room_type = enumeration("room type", {
        registration = 1, bedroom = 2, supervisor = 3, laundry = 4, washroom = 5, canteen = 6,
        classroom = 7, toilet = 8, shop = 9, parcels = 10, clinic = 11, office = 12, gym = 13,
        library = 14,
    }),
    schedule = enumeration("timetable entry", {
        washing = 1, registration = 2, sleep = 3, meals = 4, classes = 5, shopping = 6,
        parcels = 7, doctor = 8, free_time = 9, sport = 10, library = 11,
    }),
    bubble = enumeration("bubble", {
        clean_bad = 1, satiety_bad = 2, mood_bad = 3, health_bad = 4, clean_worse = 5,
        satiety_worse = 6, mood_worse = 7, health_worse = 8, mood_worst = 9, health_worst = 10,
        queue_too_long = 11, something_to_do = 12, drop_out = 13, graduate = 14,
    }),
}
