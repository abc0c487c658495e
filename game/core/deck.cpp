// The deck of the board: layouts, deal orders, candidate pictures, deal, cover and reshuffle.
#include "deck.h"

#include "board_sizes.h"
#include "category_names.h"
#include "folder_search.h"
#include "random.h"

#include <QSet>

namespace pairlo {

namespace {

// In the order of BoardSizes. Client areas are the outer window sizes of the smaller boards less a
// frame, a caption and a menu bar; the large board gives its client area directly.
constexpr BoardLayout Layouts[] = {
    {
        .pairCount = BoardSizes[0].pairs,
        .rows = BoardSizes[0].rows,
        .columns = BoardSizes[0].columns,
        .clientWidth = 9525,
        .clientHeight = 6720,
        .captionWidth = 9375,
        .reshuffleLeft = 3240,
        .reshuffleTop = 2880,
        .promptLeft = 120,
        .countsTop = 6120,
        .matchesCaptionLeft = 5880,
        .matchCountLeft = 7800,
        .clockLeft = 8760,
        .background = ":/pairlo/board_640.jpg",
        .dealStepDelay = 60,
    },
    {
        .pairCount = BoardSizes[1].pairs,
        .rows = BoardSizes[1].rows,
        .columns = BoardSizes[1].columns,
        .clientWidth = 11550,
        .clientHeight = 8220,
        .captionWidth = 11415,
        .reshuffleLeft = 4200,
        .reshuffleTop = 3720,
        .promptLeft = 1200,
        .countsTop = 7680,
        .matchesCaptionLeft = 6960,
        .matchCountLeft = 8880,
        .clockLeft = 10680,
        .background = ":/pairlo/board_800.jpg",
        .dealStepDelay = 45,
    },
    {
        .pairCount = BoardSizes[2].pairs,
        .rows = BoardSizes[2].rows,
        .columns = BoardSizes[2].columns,
        .clientWidth = 13500,
        .clientHeight = 9600,
        .captionWidth = 13215,
        .reshuffleLeft = 5160,
        .reshuffleTop = 4320,
        .promptLeft = 1440,
        .countsTop = 9000,
        .matchesCaptionLeft = 7200,
        .matchCountLeft = 9120,
        .clockLeft = 12600,
        .background = ":/pairlo/board_1024.jpg",
        .dealStepDelay = 30,
    },
};

// Each order is two digits per card: the position of the k-th card laid out.
constexpr const char* Orders20[DealOrderCount] = {
    "0102030405060708091011121314151617181920", "0102030405101520191817161106070809141312",
    "0106111617120702030813181914090405101520", "0106070203080904051015201914131817121116",
    "1611170612180107131902081420030915041005", "0504030201060708091015141312111617181920",
    "0704201117140201180508161509131910060312",
};

// Each string holds two digits for each of the 30 cards, 60 digits in all; the 20- and 42-card
// tables follow the same scheme.
constexpr const char* Orders30[DealOrderCount] = {
    "010203040506070809101112131415161718192021222324252627282930",
    "010203040506121824302928272625191307080910111723222120141516",
    "010713192526201408020309152127282216100405111723293024181206",
    "010708020309100405061211171824302923222827212026251913141516",
    "251926132027071421280108152229020916233003101724041118051206",
    "060504030201070809101112181716151413192021222324302928272625",
    "201027061301021530172614042229120823250924052119281807031611",
};

constexpr const char* Orders42[DealOrderCount] = {
    "010203040506070809101112131415161718192021222324252627282930313233343536373839404142",
    "010203040506071421283542414039383736292215080910111213202734333231302316171819262524",
    "010815222936373023160902031017243138393225181104051219263340413427201306071421283542",
    "010809020310110405121306071421202728354241343340393231383736293023221516172425181926",
    "362937223038152331390816243240010917253341021018263442031119273504122028051321061407",
    "070605040302010809101112131421201918171615222324252627283534333231302936373839404142",
    "012413323710403421050322203033191211183606163835261707311508042742250902412928233914",
};

// The orders of each board, in the order of BoardSizes.
constexpr const char* const* Orders[] = {Orders20, Orders30, Orders42};
// Gives one order table per board size, so the index from boardSizeIndex in dealOrder stays within
// this array.
static_assert(std::size(Orders) == BoardSizes.size());

// Distance between the left edges of neighbouring cards, in the units of the layouts; 402 is the
// same between rows, and 403-404 place the top-left card.
constexpr int CardPitchLeft = 1920;
constexpr int CardPitchTop = 1440;
constexpr int FirstCardLeft = 120;
constexpr int FirstCardTop = 480;

} // namespace

// A pair count that none of the three layouts has gives null, which callers must handle.
const BoardLayout* boardLayoutFor(int pairCount) {
    for (const BoardLayout& layout : Layouts)
        if (layout.pairCount == pairCount)
            return &layout;
    return nullptr;
}

// Position 7 with 5 columns: (7 - 1) % 5 = 1, so 120 + 1920 = 2040.
int cardLeft(int position, int columns) {
    return FirstCardLeft + CardPitchLeft * ((position - 1) % columns);
}

// Position 7 with 5 columns: (7 - 1) / 5 = 1, so 480 + 1440 = 1920.
int cardTop(int position, int columns) {
    return FirstCardTop + CardPitchTop * ((position - 1) / columns);
}

// `order` is 1-based; an unknown card count or an order outside 1..DealOrderCount gives an empty
// list.
QList<int> dealOrder(int cardCount, int order) {
    QList<int> positions;
    if (!isBoardCardCount(cardCount) || order < 1 || order > DealOrderCount)
        return positions;
    const char* digits = Orders[boardSizeIndex(cardCount / 2)][order - 1];
    for (int j = 0; j < cardCount; ++j)
        positions.append((digits[2 * j] - '0') * 10 + (digits[2 * j + 1] - '0'));
    return positions;
}

// A chosen category limits the pictures to that category; otherwise the names of all categories
// are pooled. Both paths cap the list at MaxCandidatePictures.
QStringList buildCandidatePictures(const QString& gameFolder, const GameState& state) {
    const QString chosen = state.selectedCategoryPrefix();
    if (!chosen.isEmpty())
        return categoryPictures(gameFolder, chosen, MaxCandidatePictures);
    QStringList prefixes;
    for (const Category& category : state.categories)
        prefixes.append(category.prefix);
    return combinedPictures(gameFolder, prefixes, MaxCandidatePictures);
}

// Duplicate names count once: {"a", "b", "a"} gives 2.
int distinctNameCount(const QStringList& names) {
    return int(QSet<QString>(names.begin(), names.end()).size());
}

// Positions are 1-based, as random.pick gives 1..count here and the other callers subtract 1
// before indexing a list.
int placeOnFreePosition(CardFaceTable& faces, int cardCount, const QString& name, Random& random) {
    bool anyFree = false;
    for (int p = 1; p <= cardCount; ++p)
        anyFree = anyFree || faces[p].isEmpty();
    if (!anyFree)
        return 0;
    for (;;) {
        // Keeps drawing until an empty position comes up, so every free position is equally
        // likely.
        const int p = random.pick(cardCount);
        if (faces[p].isEmpty()) {
            faces[p] = name;
            return p;
        }
    }
}

// The table is cleared before the checks, so on failure it is left empty.
bool dealDeck(const QStringList& candidates, int pairCount, int cardCount, Random& random,
              CardFaceTable& faces) {
    for (QString& face : faces)
        face.clear();
    // Too few distinct names would make the redraw loop below run forever. 2 * pairCount must fit
    // within cardCount: 10 pairs fill all 20 cards, and fewer pairs leave empty positions.
    if (pairCount < 1 || cardCount > MaxCards || 2 * pairCount > cardCount ||
        distinctNameCount(candidates) < pairCount)
        return false;
    const int n = int(candidates.size());
    QSet<QString> dealt;
    for (int j = 1; j <= pairCount; ++j) {
        QString name;
        // Redraws until the name has not been dealt yet; duplicates in `candidates` only make
        // redraws more likely.
        do {
            name = candidates[random.pick(n) - 1];
        } while (dealt.contains(name));
        dealt.insert(name);
        // The zero return is not checked, since the size check above leaves room for both cards of
        // every pair.
        placeOnFreePosition(faces, cardCount, name, random);
        placeOnFreePosition(faces, cardCount, name, random);
    }
    return true;
}

QStringList coverCandidates(const QString& gameFolder) {
    // mid keeps the first MaxCoverPictures names, or all of them when there are fewer.
    return findNames(gameFolder, CoverPattern).mid(0, MaxCoverPictures);
}

QString chooseCover(const QStringList& covers, Random& random) {
    // No covers gives an empty name.
    if (covers.isEmpty())
        return QString();
    return covers[random.pick(int(covers.size())) - 1];
}

// The board is cleared, then each pool name goes onto a random free position, so positions[i]
// holds pool[i].
QList<int> layOutAgain(CardFaceTable& faces, int cardCount, const QStringList& pool,
                       Random& random) {
    for (int k = 1; k <= cardCount; ++k)
        faces[k].clear();
    QList<int> positions;
    for (const QString& name : pool) {
        const int p = placeOnFreePosition(faces, cardCount, name, random);
        // Once the board is full the remaining pool names are dropped, and the list comes back
        // shorter than the pool.
        if (p == 0)
            break;
        positions.append(p);
    }
    return positions;
}

} // namespace pairlo
