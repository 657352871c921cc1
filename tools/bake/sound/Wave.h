#pragma once

#include "core/Files.h"

namespace bake {

constexpr int kSampleRate = 44100;

/// Sound in memory, as floats with the channels interleaved. Times are seconds, levels decibels below full scale.
class Wave {
public:
    explicit Wave(int channels) : _channels(channels) {}

    /// The files hold bare samples.
    static Wave load(const fs::path& path, int channels);
    void save(const fs::path& path) const;

    int channels() const { return _channels; }
    double length() const { return static_cast<double>(_samples.size()) / _channels / kSampleRate; }

    void mix(const Wave& other, double start);
    /// Cuts it to `length` and lays what rang on beyond that over the start, so that it loops without a seam.
    void fold(double length);
    /// Drops the silence at both ends and fades the end out.
    void trim();
    /// Throws if there is nothing to hear.
    void setPeak(double level);

private:
    std::size_t indexAt(double time) const;
    float peak() const;

    int _channels;
    std::vector<float> _samples;
};

} // namespace bake
