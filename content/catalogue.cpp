// The categories of the game folder and the card sets of the distribution folder.
#include "drawing.h"

namespace pairlo::content {

std::vector<Picture> animalPictures();
std::vector<Picture> fruitPictures();
std::vector<Picture> shapePictures();
std::vector<Picture> spacePictures();
std::vector<Picture> flagPictures();
std::vector<Picture> flowerPictures();
std::vector<Picture> weatherPictures();
std::vector<Picture> dominoPictures();

// File prefixes never begin one another nor "blank", so every picture belongs to one category.
std::vector<CardSet> gameCategories() {
    return {
        {"Animals", "anim", rgb(0xfff6d8), rgb(0xf2c978), animalPictures()},
        {"Fruit and Vegetables", "fruit", rgb(0xf4fbe8), rgb(0xa9d98b), fruitPictures()},
        {"Shapes", "shape", rgb(0xffffff), rgb(0xc9d3e6), shapePictures()},
        {"Outer Space", "space", rgb(0x3a3f8f), rgb(0x0b0d2a), spacePictures()},
        {"Flags", "0flag", rgb(0xeef3f8), rgb(0xaebfd0), flagPictures()},
    };
}

std::vector<CardSet> distributionSets() {
    return {
        {"Flowers", "flowr", rgb(0xf3fbff), rgb(0x9fd3c7), flowerPictures()},
        {"Weather", "wthr", rgb(0xd9f0ff), rgb(0x6fb1e8), weatherPictures()},
        {"Dominoes", "domin", rgb(0x3e8f5a), rgb(0x17462b), dominoPictures()},
    };
}

} // namespace pairlo::content
