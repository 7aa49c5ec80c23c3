// Global atoms: string atoms counted and compared without case, integer
// atoms that are their own number.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "windows.h"

namespace {

std::string AtomName(ATOM atom) {
    char buffer[300];
    std::memset(buffer, 'z', sizeof buffer);
    UINT length = GlobalGetAtomNameA(atom, buffer, sizeof buffer);
    if (length == 0) return "<none>";
    EXPECT_EQ(length, std::strlen(buffer));
    return buffer;
}

// Each add of the same text, in any case, counts one more reference to one atom. So the first
// delete leaves the atom findable, the second removes it, and a third fails.
TEST(GlobalAtoms, StringAtomsAreCountedAndFoundWithoutCase) {
    ATOM first = GlobalAddAtomA("Kv.Atoms.Counted");
    // String atoms are numbered from 0xC000 up; lower numbers belong to integer atoms.
    ASSERT_GE(first, 0xC000);
    EXPECT_EQ(GlobalAddAtomA("KV.ATOMS.COUNTED"), first);
    EXPECT_EQ(GlobalFindAtomA("kv.atoms.counted"), first);
    EXPECT_EQ(AtomName(first), "Kv.Atoms.Counted") << "the name keeps its first spelling";

    // GlobalDeleteAtom returns 0 when it succeeds and gives back the atom itself when it fails.
    EXPECT_EQ(GlobalDeleteAtom(first), 0);
    EXPECT_EQ(GlobalFindAtomA("Kv.Atoms.Counted"), first) << "one reference left";
    EXPECT_EQ(GlobalDeleteAtom(first), 0);
    EXPECT_EQ(GlobalFindAtomA("Kv.Atoms.Counted"), 0);
    EXPECT_EQ(AtomName(first), "<none>");
    EXPECT_EQ(GlobalDeleteAtom(first), first) << "a deleted atom cannot be deleted again";
}

TEST(GlobalAtoms, DifferentStringsGetDifferentAtoms) {
    ATOM a = GlobalAddAtomA("Kv.Atoms.A");
    ATOM b = GlobalAddAtomA("Kv.Atoms.B");
    EXPECT_NE(a, b);
    EXPECT_EQ(AtomName(a), "Kv.Atoms.A");
    EXPECT_EQ(AtomName(b), "Kv.Atoms.B");
    GlobalDeleteAtom(a);
    GlobalDeleteAtom(b);
}

// name is either a MAKEINTATOM value or "#digits" text; atom is what both add and find must return
// for it.
struct IntegerCase {
    LPCSTR name;
    ATOM atom;  // 0: refused
};

// Numbers 1 through 0xBFFF are accepted, either as MAKEINTATOM or as decimal text after '#', and
// leading zeros are allowed. 0, anything from 0xC000 up and the empty string are refused.
const IntegerCase kIntegerCases[] = {
    {MAKEINTATOM(1), 1},
    {MAKEINTATOM(200), 200},
    {MAKEINTATOM(0xBFFF), 0xBFFF},
    {"#123", 123},
    {"#00042", 42},
    {MAKEINTATOM(0), 0},
    {MAKEINTATOM(0xC000), 0},
    {MAKEINTATOM(0xFFFF), 0},
    {"", 0},
};

TEST(GlobalAtoms, IntegerAtomsAreTheirOwnNumber) {
    for (const IntegerCase &c : kIntegerCases) {
        // A MAKEINTATOM name is a small number, not a pointer to text, so it is printed as its
        // number; IS_INTRESOURCE tells the two apart.
        SCOPED_TRACE(IS_INTRESOURCE(c.name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(c.name)) + " (number)"
                                            : std::string(c.name));
        EXPECT_EQ(GlobalAddAtomA(c.name), c.atom);
        EXPECT_EQ(GlobalFindAtomA(c.name), c.atom);
        if (c.atom != 0) {
            // The name of an integer atom is '#' and its decimal number without leading zeros, so
            // "#00042" reads back as "#42".
            EXPECT_EQ(AtomName(c.atom), "#" + std::to_string(c.atom));
            EXPECT_EQ(GlobalDeleteAtom(c.atom), 0);
            EXPECT_EQ(GlobalFindAtomA(c.name), c.atom) << "integer atoms are never removed";
        }
    }
}

// A '#' text that is not a decimal number up to 0xBFFF becomes an ordinary string atom: "#" has no
// digits, "#12a" has a letter, and 99999 is above 0xFFFF.
TEST(GlobalAtoms, HashTextsThatAreNoNumberAreStrings) {
    for (LPCSTR name : {"#", "#12a", "#99999"}) {
        ATOM atom = GlobalAddAtomA(name);
        EXPECT_GE(atom, 0xC000) << name;
        EXPECT_EQ(AtomName(atom), name);
        EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    }
}

TEST(GlobalAtoms, NamesLongerThan255CharactersAreRefused) {
    std::string longest(255, 'k');
    ATOM atom = GlobalAddAtomA(longest.c_str());
    ASSERT_NE(atom, 0);
    EXPECT_EQ(AtomName(atom), longest);
    GlobalDeleteAtom(atom);
    std::string tooLong(256, 'k');
    EXPECT_EQ(GlobalAddAtomA(tooLong.c_str()), 0);
    // A null name is MAKEINTATOM(0), so it is refused like the 0 case.
    EXPECT_EQ(GlobalAddAtomA(nullptr), 0);
}

// With size 5 the call copies 4 characters and a NUL and returns 4. The 'z' at index 5 shows
// nothing was written past the given size. A size of 0, or atom 0, returns 0.
TEST(GlobalAtoms, NameCutToTheBufferIsTerminated) {
    ATOM atom = GlobalAddAtomA("Kv.Atoms.Cut");
    char buffer[6];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(GlobalGetAtomNameA(atom, buffer, 5), 4u);
    EXPECT_STREQ(buffer, "Kv.A");
    EXPECT_EQ(buffer[5], 'z');
    EXPECT_EQ(GlobalGetAtomNameA(atom, buffer, 0), 0u);
    EXPECT_EQ(GlobalGetAtomNameA(0, buffer, sizeof buffer), 0u);
    GlobalDeleteAtom(atom);
}

}  // namespace
