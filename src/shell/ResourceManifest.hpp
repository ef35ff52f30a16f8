#pragma once

#include "audio/SoundEffects.hpp"
#include "game/Tables.hpp"
#include "screens/GameOver.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"
#include "shell/Application.hpp"

#include <set>
#include <string>

namespace mog {

// Every path the game loads from starts with this folder.
inline const std::string resourceFolder = "./res/";

// A path as it stands below the res folder: "./res/sfx/bite.ogg" gives "sfx/bite.ogg".
inline std::string resourceName(const std::string& path)
{
    return path.substr(resourceFolder.size());
}

// Every file the game loads, each once, named below the res folder. The screens' own path
// tables are the source: a path added to one of them is listed here too, so the art
// generator has to make it and the tests check it.
inline std::set<std::string> resourceManifest()
{
    std::set<std::string> names;
    auto addAll = [&names](const auto& paths) {
        for (const std::string& path : paths)
            names.insert(resourceName(path));
    };
    addAll(texturePaths);
    addAll(introTexturePaths);
    addAll(menuTexturePaths);
    addAll(effectPaths);
    for (const std::string* path : {&jinglePath, &themePath, &gameOverFontPath, &iconPath})
        names.insert(resourceName(*path));
    return names;
}

} // namespace mog
