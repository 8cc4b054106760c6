/*
 * Registers the ambience playlists' container as an engine asset.
 */
#include "AdvEngine/VXEngine/Sound/BackgroundPlaylistsContainer.h"

#include "AdvEngine/VXEngine/Sound/BackgroundPlayList.h"

ENGINE_TYPE(VX::BackgroundPlaylistsContainer, Engine::Asset, PlayLists);
