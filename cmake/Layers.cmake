# The game's folders, lowest first: each may include its own layer and those before it, a folder's
# ui/ counted with it (the core sends sound commands; app/ builds the whole game).
set(KUHAMO_LAYERS common sound core gear hub trolling competition app)
