-- The collectible cards.
return {}
