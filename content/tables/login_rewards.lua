-- The rewards of the seven login days.
return {}
