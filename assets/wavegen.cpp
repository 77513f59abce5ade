// Writes the program's wave files (16-bit PCM, mono, 44.1 kHz) into the folder given as the
// only argument: signals, buzzer, horns and chimes synthesised from simple waveforms.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Samples = std::vector<double>;

enum class Wave { Sine, Square, Saw, Triangle };

// The phase counts whole cycles, not radians, and only its fraction matters, so callers can pass
// frequency times time. Results stay within -1 to 1; the triangle, for example, is -1 at 0, 0 at
// 0.25 and 1 at 0.5.
double oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * kPi * p);
    case Wave::Square:
        return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
        return 2.0 * p - 1.0;
    case Wave::Triangle:
        return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    }
    return 0;
}

// A note with a short attack and release so that it does not click.
Samples note(double freq, double seconds, Wave wave, double attack = 0.01, double release = 0.03,
             double decay = 0.0) {
    const int n = int(seconds * kRate);
    Samples out(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double env = 1.0;
        if (t < attack)
            env = t / attack;
        // Multiplies instead of assigning, so that in a very short note the attack and release
        // ramps can overlap. With a release of 0.05, the level is half at 0.025 seconds before the
        // end.
        if (t > seconds - release)
            env *= std::max(0.0, (seconds - t) / release);
        // The decay is a time constant in seconds: after that long the level has fallen to about
        // 37 percent. Zero leaves the note steady.
        if (decay > 0)
            env *= std::exp(-t / decay);
        out[i] = env * oscillator(wave, freq * t);
    }
    return out;
}

// Several notes sounding together, each with its own waveform weight.
Samples chord(const std::vector<double> &freqs, double seconds, Wave wave, double attack = 0.01,
              double release = 0.05) {
    Samples out(int(seconds * kRate), 0.0);
    for (double f : freqs) {
        // note() works out its length from the same seconds, so both buffers have equal size and
        // one index serves both. Dividing by the number of notes keeps the sum within -1 to 1.
        const Samples one = note(f, seconds, wave, attack, release);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] += one[i] / freqs.size();
    }
    return out;
}

Samples bell(double freq, double seconds) {
    Samples out(int(seconds * kRate), 0.0);
    // Each pair is a multiple of the base frequency and its weight. The uneven multiples give the
    // metallic ring.
    const double partials[][2] = {{1.0, 1.0}, {2.76, 0.45}, {5.4, 0.25}, {8.9, 0.12}};
    for (const auto &p : partials) {
        // Higher partials die away sooner: in a bell of 0.6 seconds the first has a decay of 0.15
        // and the second about 0.054.
        const Samples one = note(freq * p[0], seconds, Wave::Sine, 0.002, 0.05, seconds / 4 / p[0]);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] += p[1] * one[i];
    }
    return out;
}

Samples noiseBurst(double seconds, double decay) {
    Samples out(int(seconds * kRate));
    // The fixed seed makes every burst, and so the written file, the same on each run.
    uint32_t state = 0x12345678u;
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Relies on unsigned arithmetic wrapping at 32 bits. The next line drops the low 8 bits,
        // which are the least random in a generator of this kind.
        state = state * 1664525u + 1013904223u;
        const double white = (double(state >> 8) / double(1u << 24)) * 2.0 - 1.0;
        // A simple low-pass filter: the value moves 30 percent of the way to each new sample,
        // which dulls the hiss.
        low += 0.3 * (white - low);
        const double t = double(i) / kRate;
        out[i] = low * 2.5 * std::exp(-t / decay);
    }
    return out;
}

// A tone whose pitch glides from one frequency to another.
Samples sweep(double from, double to, double seconds, Wave wave) {
    const int n = int(seconds * kRate);
    Samples out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = from + (to - from) * (t / seconds);
        // The phase is summed step by step because the frequency changes. Using f * t instead
        // would overshoot: a glide from 300 to 900 would sound at 1500 by its end.
        phase += f / kRate;
        // Fades in over 20 ms and out over 50 ms, so sweeps joined end to end meet near silence
        // without a click.
        double env = std::min(1.0, t / 0.02) * std::min(1.0, (seconds - t) / 0.05);
        out[i] = env * oscillator(wave, phase);
    }
    return out;
}

Samples silence(double seconds) { return Samples(int(seconds * kRate), 0.0); }

Samples join(const std::vector<Samples> &parts) {
    Samples out;
    for (const Samples &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The result is as long as the longer input, with the shorter one counted as silence after its
// end. The sum may pass 1, which writeWave() scales back.
Samples mix(const Samples &a, const Samples &b, double gainB) {
    Samples out(std::max(a.size(), b.size()), 0.0);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (i < a.size() ? a[i] : 0.0) + (i < b.size() ? gainB * b[i] : 0.0);
    return out;
}

// A brassy note: a saw wave with a fifth above and a little vibrato-free body.
Samples brass(double freq, double seconds) {
    return mix(chord({freq, freq * 2.0}, seconds, Wave::Saw, 0.02, 0.04),
               note(freq * 1.5, seconds, Wave::Square, 0.02, 0.04), 0.25);
}

Samples organ(double freq, double seconds) {
    return mix(mix(note(freq, seconds, Wave::Sine, 0.01, 0.05), note(freq * 2, seconds, Wave::Sine),
                   0.5),
               note(freq * 3, seconds, Wave::Triangle), 0.3);
}

// Note 69 is the A at 440 Hz and twelve steps double the frequency, so 57 gives 220 and 81 gives
// 880.
double midi(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

// Each pair is a note number and a length in seconds; a negative number is a rest. The gap follows
// every entry, the last and the rests included, so a rest of 0.1 lasts 0.13.
Samples melody(const std::vector<std::pair<int, double>> &notes,
               const std::function<Samples(double, double)> &voice, double gap = 0.03) {
    std::vector<Samples> parts;
    for (const auto &[pitch, length] : notes) {
        parts.push_back(pitch < 0 ? silence(length) : voice(midi(pitch), length));
        parts.push_back(silence(gap));
    }
    return join(parts);
}

bool writeWave(const std::string &path, Samples samples) {
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::fabs(s));
    // Scales the loudest sample to 0.9 of full range, so a peak of 1.8 gives a gain of 0.5.
    // Loudness differences between files are therefore not kept. Pure silence gets 0 and avoids a
    // division by zero.
    const double gain = peak > 0 ? 0.9 / peak : 0.0;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    // Writes the bytes lowest first by shifting, as the format requires, whatever the machine's
    // own byte order.
    auto u32 = [&](uint32_t v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        const char b[2] = {char(v), char(v >> 8)};
        out.write(b, 2);
    };
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's header, then the samples. One second has 88200 data bytes and gives 88236.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // mono 16-bit samples and must change together with them.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int16_t s : pcm)
        u16(uint16_t(s));
    return bool(out);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavegen FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto brassVoice = [](double f, double s) { return brass(f, s); };
    const auto organVoice = [](double f, double s) { return organ(f, s); };
    // Ignores the pitch it is given, so the zeros in its melody only mean "not a rest".
    const auto stomp = [](double, double s) { return mix(noiseBurst(s, 0.05), note(60, s, Wave::Sine, 0.002, 0.05, 0.08), 1.5); };

    const std::vector<std::pair<std::string, Samples>> files = {
        // Start/stop: a short rising two-tone pip.
        {"2.wav", join({note(988, 0.11, Wave::Square), silence(0.04), note(1480, 0.14, Wave::Square)})},
        // End of period: a harsh buzzer.
        {"yes.wav", mix(chord({185, 196}, 1.6, Wave::Saw, 0.01, 0.08), note(92.5, 1.6, Wave::Square, 0.01, 0.08), 0.6)},
        // Shot clock, timeouts and the bell: a two-note horn.
        {"puase.wav", chord({440, 554, 659}, 1.0, Wave::Square, 0.01, 0.06)},
        // One point: a single chime.
        {"nbajinfa.wav", bell(1319, 0.6)},
        // A basket or a foul credited to a player: a two-note chime.
        {"comm.wav", join({bell(988, 0.25), bell(1319, 0.5)})},
        // Offence horns.
        {"nbajin01.wav", melody({{67, 0.15}, {72, 0.15}, {76, 0.15}, {79, 0.35}, {-1, 0.1}, {76, 0.15}, {79, 0.6}}, brassVoice)},
        {"nbajin02.wav", melody({{72, 0.12}, {72, 0.12}, {72, 0.12}, {77, 0.45}, {-1, 0.15}, {72, 0.12}, {72, 0.12}, {72, 0.12}, {79, 0.55}}, brassVoice)},
        {"nbajin03.wav", join({sweep(300, 900, 0.5, Wave::Saw), melody({{81, 0.12}, {79, 0.12}, {81, 0.12}, {84, 0.7}}, brassVoice)})},
        // Defence horns.
        {"nbafan01.wav", melody({{50, 0.35}, {57, 0.55}, {-1, 0.2}, {50, 0.35}, {57, 0.55}}, organVoice)},
        {"nbafan02.wav", melody({{0, 0.2}, {0, 0.2}, {-1, 0.15}, {0, 0.25}, {-1, 0.2}, {0, 0.2}, {0, 0.2}, {-1, 0.15}, {0, 0.25}}, stomp)},
        {"nbafan03.wav", melody({{62, 0.3}, {55, 0.5}, {-1, 0.15}, {62, 0.3}, {55, 0.5}, {-1, 0.15}, {62, 0.3}, {55, 0.7}}, brassVoice)},
        // Full-court horns.
        {"nbaall01.wav", mix(chord({midi(48), midi(55), midi(60), midi(64)}, 2.5, Wave::Saw, 0.05, 0.3), note(midi(36), 2.5, Wave::Square, 0.05, 0.3), 0.4)},
        {"nbaall02.wav", join({sweep(400, 1200, 0.9, Wave::Triangle), sweep(1200, 400, 0.9, Wave::Triangle), sweep(400, 1200, 0.9, Wave::Triangle), sweep(1200, 400, 0.9, Wave::Triangle)})},
        {"nbaall03.wav", join({chord({311, 370, 466}, 0.5, Wave::Saw), silence(0.12), chord({311, 370, 466}, 0.5, Wave::Saw), silence(0.12), chord({311, 370, 466}, 1.2, Wave::Saw)})},
    };
    // A failed file does not stop the others; the exit code reports it at the end. The folder must
    // already exist, since opening a file does not create it.
    int failures = 0;
    for (const auto &[name, samples] : files) {
        if (!writeWave(dir + "/" + name, samples)) {
            std::fprintf(stderr, "wavegen: cannot write %s/%s\n", dir.c_str(), name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
