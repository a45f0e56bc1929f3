/*
 * Feeds hand-built EMF records to EmfRecordFieldsInside and checks its verdict on whether their
 * counts and offsets stay within their own bytes. A single table pairs intact records with
 * variants that have one or two values changed, so a wrong verdict points at a particular field.
 * EmfRecordBytes turns each record into the bytes under test.
 */
#include "platform/codecs/EmfRecordCheck.h"
#include "tests/platform/codecs/MetafileFixture.h"

#include <gtest/gtest.h>

namespace codecs {
namespace {

using namespace codecs::testing;

// Takes the record by value and returns the changed copy, so calls can nest and the records shared
// between cases stay intact. valueIndex must name a value the record already has.
EmfRecord With(EmfRecord r, std::size_t valueIndex, std::uint32_t value) {
    r.values[valueIndex] = value;
    return r;
}

TEST(EmfRecordFields, CountsAndOffsetsMustStayInsideTheRecord) {
    // Two polygons of 2 points state a total of 4, while 5 points follow. A total of 6 therefore
    // exceeds the points held, and counts of 3 + 2 exceed the total although 5 points are there.
    const EmfRecord polyPolygon{8, {0, 0, 9, 9, 2, 4, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}};
    const EmfRecord gdiComment{70, {8, 1, 2}};
    // The 48 bytes stated are a 32-byte region header and one 16-byte rectangle. Two rectangles
    // would need 32 + 2 * 16 = 64.
    const EmfRecord region{75, {48, 1, 32, 1, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    const struct {
        const char* what;
        EmfRecord record;
        bool inside;
    } cases[] = {
        {"triangle", EmfTriangle(), true},
        {"more points than held", EmfTriangle(4), false},
        {"point count wrapping", EmfTriangle(0x40000000u), false},
        {"letters", EmfLetters(), true},
        {"letters past the record", EmfLetters(86), false},
        {"string offset inside the type and size", EmfLetters(0), false},
        {"advances past the record", With(EmfLetters(), 16, 84), false},
        {"picture", EmfPicture(), true},
        {"picture wider than its bits", EmfPicture(3, 2), false},
        {"picture taller than its bits", EmfPicture(2, 3), false},
        {"picture counted bottom-up", EmfPicture(2, static_cast<std::uint32_t>(-2)), true},
        {"bits past the record", With(EmfPicture(), 13, 17), false},
        {"header past the record", With(EmfPicture(), 10, 100), false},
        {"8-bit picture without its colours", With(EmfPicture(), 21, 1 | (8 << 16)), false},
        {"no picture at all", With(With(EmfPicture(), 10, 0), 11, 0), true},
        {"poly-polygon", polyPolygon, true},
        {"poly-polygon counting more points than it has", With(polyPolygon, 5, 6), false},
        {"polygons counting more points than the total", With(polyPolygon, 6, 3), false},
        {"comment", gdiComment, true},
        {"comment longer than its record", With(gdiComment, 0, 9), false},
        {"clip region", region, true},
        {"clip region with more rectangles than bytes", With(region, 4, 2), false},
        {"record cut before its counts", EmfRecord{86, {0, 0}}, false},
        {"record without counts", EmfRecord{43, {0, 0, 1, 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EmfRecordFieldsInside(EmfRecordBytes(c.record)), c.inside);
    }
}

} // namespace
} // namespace codecs
