-- Each campus's tasks.
return { { id = 1, tasks = {} }, { id = 2, tasks = {} } }
