-- The bad special events.
return {}
