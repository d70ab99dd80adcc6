-- The named renderers of the character models. The game loads this table and reads nothing of it.
return {
    { id = 1, markName = "Npc", names = { "Npc_Chushi" } },
}
