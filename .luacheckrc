std = "lua54"
max_line_length = 100
include_files = { "content/**/*.lua", "tools/**/*.lua", "tests/**/*.lua" }
