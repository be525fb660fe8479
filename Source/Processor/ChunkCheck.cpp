#include "ChunkCheck.h"

#include <juce_core/juce_core.h>

#include <limits>
#include <set>
#include <string>

namespace
{
/*  The stream that juce::ValueTree writes:

        tree   = name, count, (name, value)..., count, tree...
        value  = length, and unless that is 0: marker, payload
        array  = a value whose payload is: count, value...
        name   = UTF-8 text up to a zero byte
        count  = length = one byte for the width (top bit: negative), then that many bytes, lowest first

    Past its end the stream reads as zeros, which end whatever is open.
*/
class ChunkWalker
{
public:
    ChunkWalker (const void* data, size_t sizeInBytes) : stream (data, sizeInBytes, false), unclaimedBytes (sizeInBytes)
    {
    }

    bool walkRoot() { return skipName() && walkTree (0) && namesAreSound; }

private:
    // Our own state has two levels and four different names.
    static constexpr int maxDepth = 64;
    static constexpr size_t maxNames = 1024;

    static constexpr char arrayMarker = 7;

    /** Walks what follows a tree's name. */
    bool walkTree (int depth)
    {
        const auto numProperties = readNumber();

        if (depth > maxDepth || ! claim (numProperties))
            return false;

        for (size_t i = 0; i < numProperties; ++i)
            if (skipName() && ! walkValue (depth))
                return false;

        const auto numChildren = readNumber();

        if (! claim (numChildren))
            return false;

        for (size_t i = 0; i < numChildren && skipName(); ++i)
            if (! walkTree (depth + 1))
                return false;

        return true;
    }

    bool walkValue (int depth)
    {
        const auto start = stream.getPosition();
        const auto length = readNumber();

        // An array's bytes are claimed by its elements.
        if (length > 0 && stream.readByte() == arrayMarker)
            return length <= stream.getDataSize() && walkArray (depth + 1);

        if (! claim (length))
            return false;

        // Any other value is harmless now, and JUCE knows best where it ends.
        stream.setPosition (start);
        juce::var::readFromStream (stream);
        return true;
    }

    bool walkArray (int depth)
    {
        const auto numElements = readNumber();

        if (depth > maxDepth || ! claim (numElements))
            return false;

        for (size_t i = 0; i < numElements; ++i)
            if (! walkValue (depth))
                return false;

        return true;
    }

    /** Returns false for an empty name, after which the reader expects no value or tree. */
    bool skipName()
    {
        const auto name = stream.readString();

        // JUCE would keep a name that is not proper UTF-8, and then write it with the wrong length into every save.
        // And the time that it takes to read grows with the square of the number of different names.
        if (namesAreSound)
        {
            const auto& bytes = *names.emplace (name.toRawUTF8()).first;
            namesAreSound = bytes.size() == name.getNumBytesAsUTF8() && names.size() <= maxNames;
        }

        return name.isNotEmpty();
    }

    /** Reads a count or a length. One that is negative or too wide comes out as more than any chunk holds. */
    size_t readNumber()
    {
        juce::uint32 number = 0;
        const int width = static_cast<juce::uint8> (stream.readByte());

        if (width > static_cast<int> (sizeof (number)))
            return std::numeric_limits<size_t>::max();

        return stream.read (&number, width) == width ? juce::ByteOrder::swapIfBigEndian (number) : 0;
    }

    /** Each counted item and each byte of a value takes up a byte of its own, so all counts and lengths together
        must fit the chunk. Checked one by one, many small trees could each reserve room for the whole of it.
    */
    bool claim (size_t numBytes)
    {
        if (numBytes > unclaimedBytes)
            return false;

        unclaimedBytes -= numBytes;
        return true;
    }

    juce::MemoryInputStream stream;
    size_t unclaimedBytes;
    std::set<std::string> names;
    bool namesAreSound = true;
};
} // namespace

bool isSafeToRead (const void* data, size_t sizeInBytes)
{
    return ChunkWalker (data, sizeInBytes).walkRoot();
}
