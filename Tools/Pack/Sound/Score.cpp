/*
 * Reads the text form of a score into tracks of timed notes. ScoreReader goes line by line:
 * settings come first, and from the first "track" line on, each line either starts another track
 * or adds notes and bar lines to the latest one. Beats become seconds as the notes are read, so
 * the tempo has to be known by then. Any mistake ends the reading through Fail, which reports the
 * current line.
 */
#include "Tools/Pack/Sound/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "Tools/Pack/SourceError.h"

namespace Tamberlis::Pack {
namespace {

using Words = std::vector<std::string>;

constexpr double LongestTrackSeconds = 300;

Words WordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    // Only a word that begins with # starts a comment, so the sharp in "C#4" is safe from it.
    for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
    return words;
}

Words Pieces(const std::string& text, char separator) {
    Words pieces;
    // The added separator keeps an empty last piece: "C4+" gives "C4" and "", and Hertz then
    // refuses the empty one.
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// Cuts `word` at `mark` and returns what followed it.
std::optional<std::string> TakeSuffix(std::string& word, char mark) {
    size_t at = word.find(mark);
    // No mark and an empty suffix are different results: "C4" keeps the current length, while
    // "C4:" fails as a number.
    if (at == std::string::npos) return std::nullopt;
    std::string suffix = word.substr(at + 1);
    word.resize(at);
    return suffix;
}

class ScoreReader {
public:
    explicit ScoreReader(const std::filesystem::path& file) : file(file) {}

    Score Read(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string next; std::getline(lines, next);) {
            ++line;
            if (Words words = WordsOf(next); !words.empty()) ReadLine(words);
        }
        if (score.Seconds() == 0) Fail("the score has no notes");
        return score;
    }

private:
    void ReadLine(const Words& words) {
        if (words[0] == "track") return StartTrack(words);
        if (score.Tracks.empty()) return ReadSetting(words);
        for (const std::string& word : words) word == "|" ? CheckBar() : ReadNote(word);
    }

    void ReadSetting(const Words& words) {
        const std::string& name = words[0];
        // A missing or surplus value leaves the text empty, which Number refuses.
        const std::string value = words.size() == 2 ? words[1] : "";
        if (name == "loop") {
            score.Loops = true;
        } else if (name == "tempo") {
            // A tempo of 120 makes a beat last 0.5 seconds; without the setting it lasts one
            // second.
            beatSeconds = 60 / Number(value, 20, 400);
        } else if (name == "bar") {
            barBeats = Number(value, 1, 64);
        } else if (name == "room") {
            score.Room = static_cast<float>(Number(value, 0, 1));
        } else if (name == "peak") {
            score.Peak = static_cast<float>(Number(value, 0, 1));
        } else {
            Fail(fmt::format("'{}' is no setting", name));
        }
    }

    void StartTrack(const Words& words) {
        if (words.size() < 2 || words.size() > 3) Fail("a track names an instrument and, at most, a volume");
        Track& track = score.Tracks.emplace_back();
        track.Play = FindInstrument(words[1]);
        if (!track.Play) Fail(fmt::format("'{}' is no instrument", words[1]));
        if (words.size() == 3) track.Volume = static_cast<float>(Number(words[2], 0, 1));
        // A length set in the previous track must not carry over into this one.
        noteBeats = 1;
    }

    void CheckBar() const {
        double beats = score.Tracks.back().Seconds / beatSeconds;
        // The remainder is taken to the nearest multiple, so rounding errors on either side pass:
        // in bars of 4, beat 7.9999 is accepted and beat 5 is not. Without a "bar" setting nothing
        // is checked.
        if (barBeats > 0 && std::abs(std::remainder(beats, barBeats)) > 1e-3) {
            Fail(fmt::format("a bar line falls on beat {:g}", beats));
        }
    }

    void ReadNote(std::string word) {
        // Shapes are cut off before the length, so a word is written as pitches, length, shapes,
        // as in "C4+E4:2@ao". At a tempo of 120 that gives two cues with the same start, each one
        // second long.
        std::string shapes = TakeSuffix(word, '@').value_or("a");
        if (shapes.empty() || shapes.find_first_not_of(MouthShapes) != std::string::npos) {
            Fail(fmt::format("mouth shapes are letters of '{}'", MouthShapes));
        }
        // The length stays in force for the following notes and rests until another is given.
        if (auto length = TakeSuffix(word, ':')) noteBeats = Number(*length, 0.01, 256);
        Track& track = score.Tracks.back();
        double seconds = noteBeats * beatSeconds;
        for (const std::string& glide : word == "-" ? Words{} : Pieces(word, '+')) {
            track.Cues.push_back({track.Seconds, {Glide(glide), seconds, shapes}});
        }
        // Advances once per word, so the notes of a chord sound together and a rest, which adds no
        // cue, still takes its time.
        track.Seconds += seconds;
        if (track.Seconds > LongestTrackSeconds) Fail("the track is too long");
    }

    std::vector<double> Glide(const std::string& text) const {
        std::vector<double> hertz;
        for (const std::string& pitch : Pieces(text, '>')) hertz.push_back(Hertz(pitch));
        return hertz;
    }

    double Hertz(const std::string& pitch) const {
        // The position of a letter is its distance from C in semitones, with blanks for the black
        // keys: E is at 4, F at 5.
        constexpr std::string_view Semitones = "C D EF G A B";
        bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
        size_t step = pitch.size() == 2 || altered ? Semitones.find(pitch[0]) : std::string::npos;
        if (step == std::string::npos || pitch.back() < '0' || pitch.back() > '8') {
            Fail(fmt::format("'{}' is no pitch", pitch));
        }
        int accidental = !altered ? 0 : pitch[1] == '#' ? 1 : -1;
        // A4 is 9 semitones above C4, so C4 gives -9, about 261.6 Hz, and "Bb3" gives -12 + 11 - 1
        // - 9 = -11, about 233.1 Hz.
        int aboveA4 = (pitch.back() - '4') * 12 + static_cast<int>(step) + accidental - 9;
        return 440 * std::exp2(aboveA4 / 12.0);
    }

    double Number(const std::string& text, double least, double most) const {
        double value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be used up, so "2x" fails, and the negated comparison also refuses
        // a NaN.
        if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
            Fail(fmt::format("'{}' is not a number from {} to {}", text, least, most));
        }
        return value;
    }

    [[noreturn]] void Fail(std::string_view message) const { throw SourceError(file, line, message); }

    std::filesystem::path file;
    int line = 0;
    Score score;
    double beatSeconds = 1;
    double barBeats = 0;
    double noteBeats = 1;
};

} // namespace

Score Score::Parse(std::string_view text, const std::filesystem::path& file) {
    return ScoreReader(file).Read(text);
}

double Score::Seconds() const {
    double longest = 0;
    for (const Track& track : Tracks) longest = std::max(longest, track.Seconds);
    return longest;
}

} // namespace Tamberlis::Pack
