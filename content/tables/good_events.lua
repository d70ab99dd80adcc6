-- The good special events.
return {}
