# The layers of the house and the links each may make. A library links only libraries below
# it; docs/ARCHITECTURE.md explains the order. CheckLayers.cmake enforces these rules on the
# build's link graph and LayerPicture.cmake draws it.

# The layer of each folder: a folder belongs to the first entry that names it or one of its
# parents. A folder that no entry names is an error, so a new folder needs a place here.
set(MAHJONG_FOLDER_LAYERS
    base=base
    engine=engine
    rules=rules
    bridge=bridge
    profile=profile
    shell=shell
    table=table
    lobby=lobby
    host=host
    tools=tools
    app=app)

# The layers in the order the picture draws them, bottom first.
set(MAHJONG_LAYERS base engine rules bridge profile shell table lobby host tools app)

# The layers each layer may link, besides its own folders.
set(MAHJONG_LAYER_LINKS_base "")
set(MAHJONG_LAYER_LINKS_engine base)
set(MAHJONG_LAYER_LINKS_rules base)
set(MAHJONG_LAYER_LINKS_bridge base engine)
set(MAHJONG_LAYER_LINKS_profile base engine bridge)
set(MAHJONG_LAYER_LINKS_shell base engine rules bridge profile)
set(MAHJONG_LAYER_LINKS_table base engine rules bridge profile shell)
set(MAHJONG_LAYER_LINKS_lobby base engine rules bridge profile shell table)
# The desktop host implements the bridge's host interface and draws with the engine.
set(MAHJONG_LAYER_LINKS_host base engine bridge)
# The command-line tool plays rounds on the rules alone.
set(MAHJONG_LAYER_LINKS_tools base rules)
set(MAHJONG_LAYER_LINKS_app base engine rules bridge profile shell table lobby host)

# Inside the engine a folder links only the folders listed before it.
set(MAHJONG_ENGINE_ORDER
    engine/base engine/platform engine/scene engine/input engine/render engine/audio
    engine/ui engine/armature engine/testing engine/demo)
