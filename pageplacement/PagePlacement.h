// Where the blocks of a printed document go: each on the page it fits, in order, never split.
#pragma once

#include <vector>

namespace tarvella {

// A block as its placement sees it, in the painter's units.
struct PageBlock {
    double height = 0;
    double gapAfter = 0; // to the next block on the same page
    bool startsPage = false;
    // Goes to the next page with the block after it rather than end a page (a heading).
    bool keepWithNext = false;
    // Room left above it when it starts a page: a table's heading row, painted again there.
    double headingAbove = 0;
};

struct BlockPlace {
    int page = 1;
    double top = 0;
    bool headed = false; // starts a page under a repeated heading
};

struct PagePlacement {
    std::vector<BlockPlace> places; // one per block, in order
    int pages = 1;
};

// Blocks placed from top down to bottom; one that does not fit below the
// last starts the next page, unless it would be the first on its page.
PagePlacement placeOnPages(const std::vector<PageBlock>& blocks, double top, double bottom);

} // namespace tarvella
