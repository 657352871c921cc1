#include "sound/Midi.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

constexpr int kMeta = 0xFF;
constexpr int kSystem = 0xF0;
constexpr int kTempo = 0x51;
constexpr int kUsualTempo = 500'000; ///< microseconds a beat

// abc2midi lets a track run on for some 25 of its 480 ticks a beat, which rounding down to this grid takes away.
constexpr int kTickGrid = 40;

/// By the tick at which each begins, the latest first.
using Tempos = std::map<int, int, std::greater<>>;

/// Reads big-endian numbers, and throws at the end of the bytes.
struct Reader {
    int number(int size) {
        int value = 0;
        while (size-- > 0)
            value = value << 8 | static_cast<unsigned char>(bytes.at(position++));
        return value;
    }

    int variableNumber() {
        int value = 0;
        for (int byte = 0x80; byte & 0x80;) {
            byte = number(1);
            value = value << 7 | (byte & 0x7F);
        }
        return value;
    }

    std::string_view chunk() {
        position += 4; // its name
        const int size = number(4);
        position += size;
        return bytes.substr(position - size, size);
    }

    std::string_view bytes;
    std::size_t position = 0;
};

/// Notes the track's tempos, and returns the tick at which it ends.
int readTrack(Reader track, Tempos& tempos) {
    int tick = 0;
    while (track.position < track.bytes.size()) {
        tick += track.variableNumber();
        const int status = track.number(1);
        if (status < kSystem) {
            const bool hasOneValue = status >= 0xC0 && status < 0xE0;
            track.position += hasOneValue ? 1 : 2;
            continue;
        }
        const bool isTempo = status == kMeta && track.number(1) == kTempo;
        const int size = track.variableNumber();
        if (isTempo)
            tempos[tick] = track.number(size);
        else
            track.position += size;
    }
    return tick;
}

} // namespace

double scoreLength(std::string_view midi) {
    Reader file{midi};
    const int ticksPerBeat = Reader{file.chunk(), 4}.number(2);
    Tempos tempos{{0, kUsualTempo}};
    int end = readTrack({file.chunk()}, tempos);
    if (file.position < midi.size())
        end = 0; // the first of several tracks holds no notes, and overshoots after a change of tempo
    while (file.position < midi.size())
        end = std::max(end, readTrack({file.chunk()}, tempos));
    end -= end % kTickGrid;

    double microseconds = 0;
    for (const auto& [tick, tempo] : tempos) {
        const int start = std::min(tick, end);
        microseconds += static_cast<double>(end - start) * tempo / ticksPerBeat;
        end = start;
    }
    return microseconds / 1e6;
}

} // namespace bake
