-- The tutorial's sequences.
return {}
