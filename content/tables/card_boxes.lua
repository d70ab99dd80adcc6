-- The card boxes: three that open for `diamonds`, or for some `adverts` a few times `a_day`, and
-- the free one, with its `waits` in seconds. `odds` weigh normal, rare and epic; at least `rare`
-- and `epic` of the `cards` are such. `colors` are those of the chest and of its bands.
return {
    { name = "新生木箱", diamonds = 60, adverts = 1, a_day = 5, cards = 3, odds = { 84, 14, 2 },
        colors = { "#C98A4B", "#8FA3BF" } },
    { name = "学霸宝箱", diamonds = 180, adverts = 3, a_day = 2, cards = 6, rare = 2,
        odds = { 72, 23, 5 }, colors = { "#9B59E0", "#DDE6F5" } },
    { name = "校长珍藏", diamonds = 450, adverts = 6, a_day = 1, cards = 9, rare = 3, epic = 1,
        odds = { 66, 24, 10 }, colors = { "#E5484D", "#FFD34E" } },
    { name = "课间福利", waits = { 180, 420, 900, 1500 }, cards = 2, odds = { 88, 11, 1 },
        colors = { "#39B980", "#FFE9A8" } },
}
