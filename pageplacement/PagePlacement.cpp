// Blocks placed down pages: the one pass both programs' printed pages share.
#include "PagePlacement.h"

namespace tarvella {

// Goes through the blocks once with a running y, starting a new page where the next block would
// pass bottom. With bottom 100 and y 80, a heading of 10, gap 5 and next block 20 need 35, so both
// move on.
PagePlacement placeOnPages(const std::vector<PageBlock>& blocks, double top, double bottom)
{
    PagePlacement placement;
    placement.places.resize(blocks.size());
    double y = top;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const PageBlock& block = blocks[i];
        const bool withNext = block.keepWithNext && i + 1 < blocks.size();
        const double need = block.height + (withNext ? block.gapAfter + blocks[i + 1].height : 0);
        BlockPlace& place = placement.places[i];
        // Without y > top, a block taller than the page would leave an empty page before it.
        if (y > top && (block.startsPage || y + need > bottom)) {
            ++placement.pages;
            y = top + block.headingAbove;
            place.headed = block.headingAbove > 0;
        }
        place.page = placement.pages;
        place.top = y;
        y += block.height + block.gapAfter;
    }
    return placement;
}

} // namespace tarvella
