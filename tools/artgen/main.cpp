// gutterbite_artgen: writes every picture and tune the game loads.
//
//   gutterbite_artgen OUT_DIR [STREET_PREVIEW_PNG]
//
// OUT_DIR receives the fifteen PNGs, the two tunes and the sound effects in sfx/, byte for byte the same
// on every run. With a second argument it also draws the street preview there.
#include "art.hpp"
#include "grid.hpp"
#include "music.hpp"
#include "preview.hpp"
#include "sfx.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

int main(int argc, char** argv) {
    using namespace mog::art;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR [STREET_PREVIEW_PNG]\n", argv[0]);
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";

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
    for (const auto& [name, image] : images)
        savePng(image, out + name);
    writeTheme(out + "theme.ogg");
    writeJingle(out + "jingle.ogg");
    std::filesystem::create_directories(out + "sfx");
    writeEffects(out + "sfx");

    if (argc == 3)
        savePng(makeStreetPreview(images), argv[2]);
    return 0;
}
