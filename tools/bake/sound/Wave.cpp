/*
 * Holds a sound as one run of interleaved floats and mixes, loops, trims and scales it in place.
 * Positions come from indexAt(), which lands on the first channel of a frame, so that channels
 * stay aligned.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

constexpr float kSilence = 1e-5F;
constexpr float kInaudibleShare = 0.004F; ///< of the peak: 48 dB below it
constexpr double kLongestFade = 0.1;

} // namespace

Wave Wave::load(const fs::path& path, int channels) {
    const std::string bytes = readFile(path);
    Wave wave(channels);
    wave._samples.resize(bytes.size() / sizeof(float));
    if (!wave._samples.empty())
        std::memcpy(wave._samples.data(), bytes.data(), wave._samples.size() * sizeof(float));
    return wave;
}

void Wave::save(const fs::path& path) const {
    writeFile(path, {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)});
}

void Wave::mix(const Wave& other, double start) {
    const std::size_t offset = indexAt(start);
    _samples.resize(std::max(_samples.size(), offset + other._samples.size()));
    for (std::size_t index = 0; index < other._samples.size(); ++index)
        _samples[offset + index] += other._samples[index];
}

void Wave::fold(double length) {
    // At least one frame, so that the modulo below never divides by zero. With a size of 4,
    // samples 4 to 9 are added to 0, 1, 2, 3, 0 and 1. A wave shorter than the size is padded with
    // silence.
    const std::size_t size = std::max<std::size_t>(indexAt(length), _channels);
    for (std::size_t index = size; index < _samples.size(); ++index)
        _samples[index % size] += _samples[index];
    _samples.resize(size);
}

void Wave::trim() {
    const auto isAudible = [floor = peak() * kInaudibleShare](float sample) { return std::abs(sample) >= floor; };
    const auto first = std::find_if(_samples.begin(), _samples.end(), isAudible) - _samples.begin();
    const auto end = _samples.rend() - std::find_if(_samples.rbegin(), _samples.rend(), isAudible);
    // The end is cut first, as erasing the front would shift it. Both cuts round down to whole
    // frames: in stereo, a first audible sample 5 cuts from 4.
    _samples.resize(end - end % _channels);
    _samples.erase(_samples.begin(), _samples.begin() + (first - first % _channels));

    // An eighth of a short sound: 0.4 s fades over 0.05 s. The very last sample becomes zero.
    const std::size_t fade = indexAt(std::min(kLongestFade, length() / 8));
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd)
        _samples[_samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
}

void Wave::setPeak(double level) {
    const float loudest = peak();
    // Checked before the division, which a peak of zero would spoil. For level -6 and a peak of
    // 0.25 the gain is about 0.501 / 0.25 = 2.
    if (loudest < kSilence)
        throw std::runtime_error("the sound is silent");
    const auto gain = static_cast<float>(std::pow(10, level / 20) / loudest);
    for (float& sample : _samples)
        sample *= gain;
}

std::size_t Wave::indexAt(double time) const {
    return static_cast<std::size_t>(std::lround(time * kSampleRate)) * _channels;
}

float Wave::peak() const {
    float loudest = 0;
    for (const float sample : _samples)
        loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

} // namespace bake
