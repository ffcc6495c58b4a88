// Blocks placed down pages: breaks, headings kept with what follows, a table's heading repeated, forced pages.
#include "PagePlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarvella {

bool operator==(const BlockPlace& a, const BlockPlace& b)
{
    return a.page == b.page && a.top == b.top && a.headed == b.headed;
}

void PrintTo(const BlockPlace& place, std::ostream* out)
{
    *out << "{page " << place.page << ", top " << place.top << (place.headed ? ", headed}" : "}");
}

namespace {

struct Case {
    std::string name;
    std::vector<PageBlock> blocks;
    int pages;
    std::vector<BlockPlace> places;
};

// Every page runs from 10 down to 100.
constexpr double kTop = 10;
constexpr double kBottom = 100;

class Placement : public ::testing::TestWithParam<Case> {};

TEST_P(Placement, PutsEachBlockWhereItBelongs)
{
    const Case& c = GetParam();
    const PagePlacement placement = placeOnPages(c.blocks, kTop, kBottom);
    EXPECT_EQ(placement.pages, c.pages);
    EXPECT_EQ(placement.places, c.places);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Placement,
    ::testing::Values(
        Case{"AllOnOnePageWithTheirGaps", {{30, 5}, {30, 5}, {20, 5}}, 1, {{1, 10}, {1, 45}, {1, 80}}},
        // 80 + 25 passes the bottom; the gap after the last block on a page does not count.
        Case{"OneThatDoesNotFitStartsTheNextPage", {{30, 5}, {30, 5}, {25, 5}}, 2, {{1, 10}, {1, 45}, {2, 10}}},
        Case{"OneTallerThanAPageStaysFirstOnItsOwn", {{120, 0}, {10, 0}}, 2, {{1, 10}, {2, 10}}},
        // From 55, 20 + 22 would fit, but with the gap between them the
        // question would start the next page alone.
        Case{"AHeadingGoesWithWhatFollowsGapIncluded",
             {{45, 0}, {20, 5, false, true}, {22, 0}},
             2,
             {{1, 10}, {2, 10}, {2, 35}}},
        Case{"AHeadingThatFitsWithWhatFollowsStays", {{10, 0}, {30, 5, false, true}, {40, 0}}, 1, {{1, 10}, {1, 20}, {1, 55}}},
        Case{"AHeadingLastOfAllIsPlacedAsAnyBlock", {{60, 0}, {20, 0, false, true}}, 1, {{1, 10}, {1, 70}}},
        Case{"AForcedPageStartsOneUnlessTheBlockIsFirstAlready",
             {{10, 0, true}, {10, 0}, {10, 0, true}},
             2,
             {{1, 10}, {1, 20}, {2, 10}}},
        // A row that starts a page has room above it for the table's heading;
        // rows on the first page do not.
        Case{"ATableRowStartingAPageSitsUnderItsHeading",
             {{50, 0, false, false, 8}, {30, 0, false, false, 8}, {30, 0, false, false, 8}, {30, 0, false, false, 8}},
             2,
             {{1, 10}, {1, 60}, {2, 18, true}, {2, 48}}},
        Case{"NoBlocksIsOneEmptyPage", {}, 1, {}}),
    [](const ::testing::TestParamInfo<Case>& test) { return test.param.name; });

} // namespace
} // namespace tarvella
