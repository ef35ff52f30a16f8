// gutterbite_artgen: writes every picture and tune the game loads.
//
//   gutterbite_artgen OUT_DIR [STREET_PREVIEW_PNG]
//
// OUT_DIR receives exactly the files of the game's resource manifest, the sound effects in
// sfx/, byte for byte the same on every run. With a second argument it also draws the street
// preview there.
#include "art.hpp"
#include "grid.hpp"
#include "music.hpp"
#include "preview.hpp"
#include "sfx.hpp"
#include "shell/ResourceManifest.hpp"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using namespace mog::art;

// Writes one file to the path it is given.
using Maker = std::function<void(const std::string& path)>;

// How each file is made, by its name below res/. The images are made before, since the
// street preview needs them too.
std::map<std::string, Maker> makers(const std::map<std::string, sf::Image>& images)
{
    std::map<std::string, Maker> byName;
    for (const auto& [name, image] : images)
        byName[name] = [&image](const std::string& path) {
            savePng(image, path);
        };
    byName["theme.ogg"] = writeTheme;
    byName["jingle.ogg"] = writeJingle;
    for (const std::string& effect : effectNames())
        byName["sfx/" + effect + ".ogg"] = [effect](const std::string& path) {
            writeEffect(effect, path);
        };
    return byName;
}

// A file the game loads with nothing to make it, or one made that the game never loads, is a
// mistake in the generator or in the game's path tables: say which and write nothing.
bool matchesManifest(const std::map<std::string, Maker>& byName, const std::set<std::string>& manifest)
{
    bool matches = true;
    for (const std::string& name : manifest) {
        if (byName.count(name) == 0) {
            std::fprintf(stderr, "artgen: the game loads %s, but nothing here makes it\n", name.c_str());
            matches = false;
        }
    }
    for (const auto& entry : byName) {
        if (manifest.count(entry.first) == 0) {
            std::fprintf(stderr, "artgen: %s is made here, but the game never loads it\n", entry.first.c_str());
            matches = false;
        }
    }
    return matches;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR [STREET_PREVIEW_PNG]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];

    StreetLayers street = makeStreet();
    std::map<std::string, sf::Image> images = {
        {"font.png", makeFont()},
        {"emblem.png", makeEmblem()},
        {"decor_arriere.png", street.far},
        {"decor_millieu.png", street.middle},
        {"decor_avant.png", street.near},
        {"voiture.png", makeCar()},
        {"personnages.png", makePeople()},
        {"monstre.png", makeMonsterWalk()},
        {"monstre_arriere.png", makeMonsterBackBite()},
        {"monstre_avant.png", makeMonsterFrontBite()},
        {"monstre_arriere_cache.png", makeMonsterBackLurk()},
        {"monstre_avant_cache.png", makeMonsterFrontLurk()},
        {"menu_monster.png", makeMenuMonster()},
        {"lifebar.png", makeLifebar()},
    };
    images["icon.png"] = makeIcon(images.at("menu_monster.png"));

    const std::map<std::string, Maker> byName = makers(images);
    const std::set<std::string> manifest = mog::resourceManifest();
    if (!matchesManifest(byName, manifest))
        return 1;
    for (const std::string& name : manifest) {
        const std::filesystem::path path = out / name;
        std::filesystem::create_directories(path.parent_path());
        byName.at(name)(path.string());
    }

    if (argc == 3)
        savePng(makeStreetPreview(images), argv[2]);
    return 0;
}
