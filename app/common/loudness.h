// Loudness and peaks of mono audio, as the sound bank levels its clips and the measuring tool
// reports them: loudness after ITU-R BS.1770 (K-weighted), its momentary maximum (the loudest
// 400 ms), and the true peak (the samples and the curve between them, four times oversampled).
#pragma once

#include <vector>

namespace app {

// The loudest 400 ms of `samples` (full scale is 1) in LUFS; a clip shorter than the window is
// measured as if silence followed it. -inf for silence.
double MomentaryMaxLufs(const std::vector<float>& samples, int rate);

// The highest level the waveform reaches between and at its samples, in dB of full scale.
double TruePeakDb(const std::vector<float>& samples);

// A level no true peak of `samples` reaches: the sample peak raised by the most the interpolator
// can add, in dB of full scale. Quick to find where the true peak itself is not needed.
double TruePeakBoundDb(const std::vector<float>& samples);

// The plain highest sample, in dB of full scale.
double SamplePeakDb(const std::vector<float>& samples);

}  // namespace app
