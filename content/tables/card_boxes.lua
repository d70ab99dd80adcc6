-- The card boxes.
return {}
