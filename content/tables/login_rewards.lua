-- The rewards of the seven login days; the last repeats from then on. The pop-up has wide tiles,
-- for cards, on days 2 and 7. `card` is a place in cards.lua, and `emoji` the tile's picture.
return {
    { "money", 500, emoji = "🧧" },
    { "card", 3, card = 6 },
    { "diamond", 30 },
    { "money", 5000, emoji = "💰" },
    { "diamond", 60 },
    { "diamond", 100, emoji = "🎁" },
    { "card", 1, card = 28 },
}
